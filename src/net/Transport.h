#pragma once

#include <enet/enet.h>
#include <enet/time.h>

#include <string>

#include "net/Message.h"

// The transport under a network game: ENet's reliable, ordered channel over
// UDP, with its own acknowledgements, retries and connection timeouts.

// How long a silent peer is given before it counts as gone. ENet's default
// (5 to 30 s) keeps a game frozen too long: a player notices a stall after
// about a second and would wait a few more, not half a minute.
constexpr enet_uint32 kPeerTimeoutMs = 4000;
// How long a guest waits for the host to answer its connection.
constexpr enet_uint32 kConnectTimeoutMs = 5000;
// Spectators a game takes at once.
constexpr int kMaxSpectators = 8;
// The largest datagram a peer may send us; ENet drops a peer over it.
constexpr size_t kMaxPacketBytes = 4 * kMaxMessageBytes;

// enet_initialize once per program; false (with the reason printed) if it fails.
bool startTransport();
// Encodes and queues `message` on the peer's one reliable channel.
void sendMessage(ENetPeer *peer, const Message &message);
// Caps a host's packet sizes and waiting data, so that no peer makes it
// allocate beyond a small bound.
void boundHost(ENetHost *host);
// One line on the console, as every network message is said: "vorlakin: ...".
void say(const std::string &line);
// "127.0.0.1:5000", for messages.
std::string describePeer(const ENetPeer *peer);
// Resolves an endpoint's host name or address; false with a line if unknown.
bool resolveAddress(const std::string &host, enet_uint16 port, ENetAddress &address, std::string &problem);
