// A peer for the network tests that is not the game: it greets a host as
// any version or role, or sends it bytes that are no message, and says what
// came back. Loopback only, like every network test.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "net/Message.h"
#include "net/Transport.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: net_probe hello PORT VERSION player|spectator\n"
                 "       net_probe garbage PORT COUNT SEED\n");
    return 2;
}

// Connects to 127.0.0.1:PORT; null when nobody answers within the timeout.
ENetPeer *connectTo(ENetHost *client, int port) {
    ENetAddress address;
    enet_address_set_host(&address, "127.0.0.1");
    address.port = enet_uint16(port);
    ENetPeer *peer = enet_host_connect(client, &address, 1, 0);
    ENetEvent event;
    const enet_uint32 until = enet_time_get() + kConnectTimeoutMs;
    while (ENET_TIME_LESS(enet_time_get(), until))
        if (enet_host_service(client, &event, 100) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) return peer;
    return nullptr;
}

// Waits for the host's answer: a message, a disconnection, or nothing.
// Prints it; returns 0 for a welcome, 1 for a refusal or disconnection, 3 for silence.
int awaitAnswer(ENetHost *client, enet_uint32 waitMs) {
    ENetEvent event;
    const enet_uint32 until = enet_time_get() + waitMs;
    while (ENET_TIME_LESS(enet_time_get(), until)) {
        if (enet_host_service(client, &event, 100) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            std::printf("disconnected\n");
            return 1;
        }
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        Message m;
        std::string problem;
        const bool ok = decodeMessage(event.packet->data, event.packet->dataLength, m, problem);
        enet_packet_destroy(event.packet);
        if (!ok) {
            std::printf("bad answer: %s\n", problem.c_str());
            return 1;
        }
        if (m.type == MessageType::Welcome) {
            std::printf("welcome seat %d\n", m.seat);
            return 0;
        }
        if (m.type == MessageType::Refuse) {
            std::printf("refused: %s\n", describeRefusal(m.reason));
            return 1;
        }
    }
    std::printf("no answer\n");
    return 3;
}

}  // namespace

// What the probe does once connected; its status as main's.
int probe(const std::string &mode, ENetHost *client, ENetPeer *peer, char **argv) {
    if (mode == "hello") {
        Message hello;
        hello.type = MessageType::Hello;
        hello.gameVersion = argv[3];
        hello.role = std::strcmp(argv[4], "spectator") == 0 ? Role::Spectator : Role::Player;
        sendMessage(peer, hello);
        enet_host_flush(client);
        return awaitAnswer(client, 10000);
    }
    if (mode == "garbage") {
        std::mt19937 random(unsigned(std::atoi(argv[4])));
        const int count = std::atoi(argv[3]);
        for (int i = 0; i < count; ++i) {
            unsigned char bytes[64];
            const size_t size = 1 + random() % sizeof bytes;
            for (size_t j = 0; j < size; ++j) bytes[j] = (unsigned char)random();
            ENetPacket *packet = enet_packet_create(bytes, size, ENET_PACKET_FLAG_RELIABLE);
            enet_peer_send(peer, 0, packet);
        }
        enet_host_flush(client);
        return awaitAnswer(client, 10000);
    }
    return usage();
}

int main(int argc, char **argv) {
    if (argc != 5 || !startTransport()) return usage();
    ENetHost *client = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetPeer *peer = client ? connectTo(client, std::atoi(argv[2])) : nullptr;
    const int status = peer ? probe(argv[1], client, peer, argv) : (std::printf("no connection\n"), 3);
    if (client) enet_host_destroy(client);
    return status;
}
