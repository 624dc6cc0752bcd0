// The network messages: each kind survives the trip, and anything that is not
// exactly a message is refused with a reason, whatever its bytes claim.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "net/Message.h"

namespace {

Message ofType(MessageType type) {
    Message m;
    m.type = type;
    return m;
}

// One of every kind, its fields away from their defaults.
std::vector<Message> everyKind() {
    std::vector<Message> all;
    Message hello = ofType(MessageType::Hello);
    hello.role = Role::Spectator;
    hello.gameVersion = "1.4.0";
    all.push_back(hello);
    Message welcome = ofType(MessageType::Welcome);
    welcome.gameVersion = "1.4.0";
    welcome.seed = 0xfedcba9876543210ull;
    welcome.guided = true;
    welcome.rounds = 1000;
    welcome.players = 4;
    welcome.seat = 3;
    welcome.worldHash = 0x0123456789abcdefull;
    all.push_back(welcome);
    Message refuse = ofType(MessageType::Refuse);
    refuse.reason = RefuseReason::SeatsTaken;
    all.push_back(refuse);
    Message start = ofType(MessageType::Start);
    start.players = 3;
    const uint8_t seats[kNetUnits] = {0, 1, 2, kSeatOfComputer};
    std::copy(seats, seats + kNetUnits, start.seatOfUnit);
    all.push_back(start);
    Message inputs = ofType(MessageType::Inputs);
    inputs.step = 4000000;
    inputs.keys.assign(kMaxInputsPerMessage, kKeyFire | kKeyPause);
    all.push_back(inputs);
    all.push_back(ofType(MessageType::PauseRequest));
    Message hash = ofType(MessageType::Hash);
    hash.step = 256;
    hash.hash = ~0ull;
    all.push_back(hash);
    Message takeover = ofType(MessageType::Takeover);
    takeover.step = 77;
    takeover.takenSeat = 2;
    all.push_back(takeover);
    Message outOfStep = ofType(MessageType::OutOfStep);
    outOfStep.step = 12;
    all.push_back(outOfStep);
    return all;
}

TEST(MessageTest, EveryKindReadsBackAsWritten) {
    for (const Message &sent : everyKind()) {
        const std::vector<uint8_t> bytes = encodeMessage(sent);
        SCOPED_TRACE(int(sent.type));
        EXPECT_LE(bytes.size(), kMaxMessageBytes);
        Message got;
        std::string problem;
        ASSERT_TRUE(decodeMessage(bytes.data(), bytes.size(), got, problem)) << problem;
        EXPECT_EQ(encodeMessage(got), bytes);
        // Cut anywhere, or one byte longer, it is no message.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            EXPECT_FALSE(decodeMessage(bytes.data(), cut, got, problem)) << "cut at " << cut;
        std::vector<uint8_t> longer = bytes;
        longer.push_back(0);
        EXPECT_FALSE(decodeMessage(longer.data(), longer.size(), got, problem));
        EXPECT_EQ(problem, "a message with bytes left over");
    }
}

// A good message with one byte changed: what the decoder must say.
struct Damage {
    MessageType kind;
    size_t at;        // the byte changed (0: the type)
    uint8_t value;
    const char *problem;
};

TEST(MessageTest, FieldsOutOfRangeAreRefusedWithTheirReason) {
    const Damage cases[] = {
        {MessageType::Hello, 0, 0, "an unknown message type"},
        {MessageType::Hello, 0, 10, "an unknown message type"},
        {MessageType::Hello, 3, 2, "an unknown role"},
        {MessageType::Hello, 5, 0x1b, "a version with a character that is not printable"},  // ESC
        {MessageType::Hello, 4, 200, "a message cut short"},  // a length beyond the bytes
        {MessageType::Welcome, 17, 2, "a guided flag that is neither 0 nor 1"},
        {MessageType::Welcome, 20, 5, "a number of players out of range"},
        {MessageType::Welcome, 21, 4, "a seat out of range"},
        {MessageType::Welcome, 21, 0, "a seat out of range"},  // the host's own
        {MessageType::Refuse, 4, 0, "an unknown refusal"},
        {MessageType::Refuse, 4, 99, "an unknown refusal"},
        {MessageType::Start, 1, 1, "a number of players out of range"},
        {MessageType::Start, 3, 3, "a unit's seat out of range"},  // seat 3 of 3 players
        {MessageType::Inputs, 5, 0, "a count of inputs out of range"},  // count 0 (low byte of 1024 is 0)
        {MessageType::Inputs, 7, 16, "an input with unknown keys"},
        {MessageType::Takeover, 5, 0, "a seat out of range"},  // the host cannot be taken over
    };
    for (const Damage &c : cases) {
        SCOPED_TRACE(c.problem);
        std::vector<uint8_t> bytes;
        for (const Message &m : everyKind())
            if (m.type == c.kind) bytes = encodeMessage(m);
        ASSERT_LT(c.at, bytes.size());
        bytes[c.at] = c.value;
        if (c.kind == MessageType::Inputs && c.at == 5) bytes[6] = 0;
        Message got;
        std::string problem;
        EXPECT_FALSE(decodeMessage(bytes.data(), bytes.size(), got, problem));
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(MessageTest, SizesAreBoundedBeforeAnythingIsRead) {
    Message got;
    std::string problem;
    EXPECT_FALSE(decodeMessage(nullptr, 0, got, problem));
    EXPECT_EQ(problem, "an empty message");
    const std::vector<uint8_t> huge(kMaxMessageBytes + 1, uint8_t(MessageType::PauseRequest));
    EXPECT_FALSE(decodeMessage(huge.data(), huge.size(), got, problem));
    EXPECT_EQ(problem, "a message longer than 1200 bytes");
    // More inputs than one message may carry, with the bytes to match.
    std::vector<uint8_t> many = {uint8_t(MessageType::Inputs), 0, 0, 0, 0, 0x01, 0x04};
    many.resize(many.size() + kMaxInputsPerMessage + 1, 0);
    EXPECT_FALSE(decodeMessage(many.data(), many.size(), got, problem));
}

// The fuzzer's kept inputs (tests/net/corpus): each is a message that reads
// back to its own bytes, or is refused with a reason.
TEST(MessageTest, EveryKeptFuzzInputReadsBackOrIsRefused) {
    int read = 0;
    for (const auto &entry : std::filesystem::directory_iterator(NET_CORPUS_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Message got;
        std::string problem;
        if (decodeMessage(bytes.data(), bytes.size(), got, problem))
            EXPECT_EQ(encodeMessage(got), bytes);
        else
            EXPECT_FALSE(problem.empty());
        ++read;
    }
    EXPECT_GT(read, 0);
}

}  // namespace
