/*
 * Checks the text of a network address and splits it into host and port. Both readers parse into a
 * local Endpoint and copy it out only once its parts have passed, so on an error the caller's
 * endpoint keeps its old value.
 */
#include "net/Endpoint.h"

#include <cctype>

namespace {

bool readPort(const std::string &text, uint16_t &port) {
    // Five digits at most keep value at 99999 or less, so the sum cannot overflow; 65536 gets past
    // here and is refused by the range check.
    if (text.empty() || text.size() > 5) return false;
    unsigned value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + unsigned(c - '0');
    }
    if (value == 0 || value > 65535) return false;
    port = uint16_t(value);
    return true;
}

// Letters, digits, dots and dashes: a name or an IPv4 address, never a path
// or anything a shell or a terminal would read.
bool plainHost(const std::string &host) {
    if (host.empty() || host.size() > kMaxHostNameLength) return false;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return true;
}

// Splits "HOST" or "HOST:PORT"; the port is "" when none is given.
bool split(const std::string &text, std::string &host, std::string &port) {
    const size_t colon = text.find(':');
    host = text.substr(0, colon);
    port = colon == std::string::npos ? "" : text.substr(colon + 1);
    // A colon with nothing after it, as in "host:", fails; "a:1:2" leaves "1:2" as the port, which
    // readPort refuses.
    return colon == std::string::npos || !port.empty();
}

const char kPortRule[] = "a port from 1 to 65535";

}  // namespace

std::string readHostEndpoint(const std::string &text, Endpoint &endpoint) {
    Endpoint result;
    uint16_t port = 0;
    if (readPort(text, port)) {  // PORT alone: every address
        result.port = port;
        endpoint = result;
        return "";
    }
    std::string host, portText;
    if (!split(text, host, portText) || !plainHost(host) || !readPort(portText, result.port))
        return std::string("must be [ADDRESS:]PORT with ") + kPortRule;
    result.host = host;
    endpoint = result;
    return "";
}

std::string readPeerEndpoint(const std::string &text, Endpoint &endpoint) {
    Endpoint result;
    std::string host, portText;
    // A bare "8080" is a host name here, not a port as in readHostEndpoint, and leaves the port at
    // kDefaultPort.
    if (!split(text, host, portText) || !plainHost(host) ||
        (!portText.empty() && !readPort(portText, result.port)))
        return std::string("must be HOST[:PORT] with ") + kPortRule;
    result.host = host;
    endpoint = result;
    return "";
}

std::string describeEndpoint(const Endpoint &endpoint) {
    return (endpoint.host.empty() ? "*" : endpoint.host) + ":" + std::to_string(endpoint.port);
}
