#pragma once

#include <cstdint>
#include <string>

// Where a network game listens or is found: "[ADDRESS:]PORT" to host,
// "HOST[:PORT]" to join or watch; a host is a name or an IPv4 address (the
// transport speaks IPv4). Nothing is resolved here: the text is only checked.
constexpr uint16_t kDefaultPort = 27183;
constexpr size_t kMaxHostNameLength = 253;  // the longest DNS name

struct Endpoint {
    std::string host;  // "" when hosting on every address
    uint16_t port = kDefaultPort;
};

// "" when `text` is a good endpoint, else what is wrong with it, to follow
// the option's name ("must be ...").
std::string readHostEndpoint(const std::string &text, Endpoint &endpoint);
std::string readPeerEndpoint(const std::string &text, Endpoint &endpoint);
// "HOST:PORT" as a message prints it.
std::string describeEndpoint(const Endpoint &endpoint);
