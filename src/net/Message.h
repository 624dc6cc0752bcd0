#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The messages of a network game, as they travel: a type byte, then the
// fields in a fixed order, integers little-endian. Every message has one
// length (or, for inputs, one length per count), so a decoder reads nothing
// it has not checked and a peer never chooses an allocation's size.

constexpr uint16_t kProtocolVersion = 1;
constexpr size_t kMaxMessageBytes = 1200;       // the longest message: one datagram, no fragments
constexpr int kMaxInputsPerMessage = 1024;      // steps of input one message carries
constexpr size_t kMaxVersionLength = 32;        // a game version's characters
constexpr int kNetUnits = 4;                    // units in a game
constexpr uint8_t kSeatOfComputer = 0xff;       // a unit the host's computer plays
constexpr uint8_t kSpectatorSeat = 0xfe;        // a spectator's "seat": it plays nothing

// One step's input as it travels: the keys held and a pause toggled. The
// quit and the mouse never travel: leaving is a disconnection, and the view
// is each machine's own.
enum StepKeys : uint8_t {
    kKeyLeft = 1,
    kKeyRight = 2,
    kKeyFire = 4,
    kKeyPause = 8,
    kAllStepKeys = 15,
};

enum class MessageType : uint8_t {
    Hello = 1,     // guest to host: who asks, to play or to watch
    Welcome,       // host to guest: the game, the seat given, the world's hash
    Refuse,        // host to guest, or guest to host: why not, then a disconnection
    Start,         // host to all: the game starts; who plays each unit
    Inputs,        // the leading side's input for a run of steps (relayed by the host)
    PauseRequest,  // any side to the host, the host to the leading side: toggle the pause
    Hash,          // the world's hash before a step, for comparison
    Takeover,      // host to all: the host's computer plays a seat's units from a step
    OutOfStep,     // a hash differed: every side stops at that step
};

enum class RefuseReason : uint8_t {
    ProtocolDiffers = 1,
    VersionDiffers,
    SeatsTaken,      // all seats are taken, or the game has started: watch instead
    SpectatorsFull,
    WorldDiffers,    // the guest made another world from the host's number
    NotAHello,       // the first message was something else
};
constexpr uint8_t kLastRefuseReason = uint8_t(RefuseReason::NotAHello);

enum class Role : uint8_t { Player = 0, Spectator = 1 };

struct Message {
    MessageType type = MessageType::Hello;
    // Hello, Welcome, Refuse
    uint16_t protocol = kProtocolVersion;
    std::string gameVersion;  // printable ASCII, at most kMaxVersionLength
    // Hello
    Role role = Role::Player;
    // Welcome
    uint64_t seed = 0;
    bool guided = false;
    uint16_t rounds = 0;
    uint8_t players = 0;      // seats in the game, the host's included
    uint8_t seat = 0;         // the guest's seat, or kSpectatorSeat
    uint64_t worldHash = 0;   // of the world generated from seed
    // Refuse
    RefuseReason reason = RefuseReason::ProtocolDiffers;
    // Start
    uint8_t seatOfUnit[kNetUnits] = {};
    // Inputs, Hash, Takeover, OutOfStep
    uint32_t step = 0;        // Inputs: the first step; Takeover: from this step on
    // Inputs
    std::vector<uint8_t> keys;  // StepKeys, one per step, 1 to kMaxInputsPerMessage
    // Hash
    uint64_t hash = 0;
    // Takeover
    uint8_t takenSeat = 0;
};

// The bytes of a message. Its fields must already be in range (the decoder's
// checks): an encoder bug would otherwise be a peer's refusal.
std::vector<uint8_t> encodeMessage(const Message &message);
// Reads one message. False, with `problem` saying what is wrong in a few
// words, for anything that is not exactly one of the messages above.
bool decodeMessage(const uint8_t *data, size_t size, Message &message, std::string &problem);

// Words for a refusal, as a guest or host prints them.
const char *describeRefusal(RefuseReason reason);
