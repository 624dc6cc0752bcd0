/*
 * Sets up ENet and carries Messages over it, with helpers for addresses and console lines.
 * startTransport has to succeed before the ENet calls here are used. sendMessage only queues: the
 * bytes leave when the ENet host is next serviced or flushed.
 */
#include "net/Transport.h"

#include <cstdio>
#include <cstdlib>

bool startTransport() {
    static bool started = false;
    if (started) return true;
    if (enet_initialize() != 0) {
        std::fprintf(stderr, "vorlakin: the network could not be started\n");
        return false;
    }
    std::atexit(enet_deinitialize);
    // Set only on success, so a failed start can be tried again and the exit handler is registered
    // once.
    started = true;
    return true;
}

void sendMessage(ENetPeer *peer, const Message &message) {
    const std::vector<uint8_t> bytes = encodeMessage(message);
    ENetPacket *packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // A successful send hands the packet to ENet; after a failed one it is still ours to destroy.
    if (packet && enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void boundHost(ENetHost *host) {
    host->maximumPacketSize = kMaxPacketBytes;
    host->maximumWaitingData = 64 * kMaxPacketBytes;
}

void say(const std::string &line) { std::fprintf(stderr, "vorlakin: %s\n", line.c_str()); }

std::string describePeer(const ENetPeer *peer) {
    char ip[64] = "?";
    enet_address_get_host_ip(&peer->address, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(peer->address.port);
}

bool resolveAddress(const std::string &host, enet_uint16 port, ENetAddress &address, std::string &problem) {
    address.port = port;
    if (host.empty()) {
        // An empty name means every local interface, for listening.
        address.host = ENET_HOST_ANY;
        return true;
    }
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        problem = "no address found for '" + host + "'";
        return false;
    }
    return true;
}
