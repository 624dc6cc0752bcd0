/*
 * Turns a Message into bytes and back. encodeMessage puts the type byte and that type's fields
 * through a Writer; decodeMessage checks size and type, then decodeFields takes the same fields
 * through a Reader and checks their ranges. The two switches must list fields in the same order
 * and widths, so a change to one needs the same change in the other. When decoding fails, an empty
 * problem means the bytes ran out, while a filled one names the bad value.
 */
#include "net/Message.h"

namespace {

class Writer {
public:
    // The type byte is written on construction, so it always comes first and the switch in
    // encodeMessage adds only fields.
    explicit Writer(MessageType type) { u8(uint8_t(type)); }
    void u8(uint8_t v) { bytes_.push_back(v); }
    void u16(uint16_t v) { little(v, 2); }
    void u32(uint32_t v) { little(v, 4); }
    void u64(uint64_t v) { little(v, 8); }
    void text(const std::string &s) {
        // The length travels in one byte, so the text may have at most 255 bytes; the decoder
        // accepts no more than kMaxVersionLength.
        u8(uint8_t(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    // Moves the buffer out, so this is the last call on a Writer.
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    void little(uint64_t v, int n) {
        // Shifting makes the order independent of the machine's own: 0x0102 as two bytes goes out
        // as 02, then 01.
        for (int i = 0; i < n; ++i) bytes_.push_back(uint8_t(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

// Reads fields in order; once anything is short every later read fails too.
class Reader {
public:
    Reader(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool u8(uint8_t &v) {
        if (!has(1)) return false;
        v = data_[at_++];
        return true;
    }
    bool u16(uint16_t &v) { return little(v, 2); }
    bool u32(uint32_t &v) { return little(v, 4); }
    bool u64(uint64_t &v) { return little(v, 8); }
    bool text(std::string &s, std::string &problem) {
        uint8_t length = 0;
        // The bytes left are checked before the limit: a length of 40 with 10 bytes behind it
        // counts as cut short, not as too long.
        if (!u8(length) || !has(length)) return false;
        if (length > kMaxVersionLength) {
            problem = "a version longer than " + std::to_string(kMaxVersionLength) + " characters";
            return false;
        }
        for (size_t i = 0; i < length; ++i) {
            const uint8_t c = data_[at_ + i];
            // Only ASCII from space to tilde passes, so zero bytes, line breaks and escape codes
            // cannot reach a printed version.
            if (c < 0x20 || c > 0x7e) {
                problem = "a version with a character that is not printable";
                return false;
            }
        }
        s.assign(reinterpret_cast<const char *>(data_ + at_), length);
        at_ += length;
        return true;
    }
    bool keys(std::vector<uint8_t> &out, size_t count) {
        // Checked before the copy, so the vector never grows beyond the bytes that really arrived.
        if (!has(count)) return false;
        out.assign(data_ + at_, data_ + at_ + count);
        at_ += count;
        return true;
    }
    bool atEnd() const { return at_ == size_; }

private:
    // at_ never passes size_, so the subtraction cannot wrap, as at_ + n could for a huge n.
    bool has(size_t n) const { return size_ - at_ >= n; }
    template <typename T> bool little(T &v, int n) {
        // A short read leaves both v and at_ untouched. Each caller passes the width of its own
        // type as n, so the cast to T below loses nothing.
        if (!has(size_t(n))) return false;
        uint64_t r = 0;
        for (int i = 0; i < n; ++i) r |= uint64_t(data_[at_ + i]) << (8 * i);
        at_ += size_t(n);
        v = T(r);
        return true;
    }
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

// Returns false so that a check can set its reason and leave in one statement.
bool fail(std::string &problem, const std::string &why) {
    problem = why;
    return false;
}

// With 2 players, seats 0 and 1 and kSeatOfComputer pass; 2 and kSpectatorSeat do not.
bool validSeat(uint8_t seat, uint8_t players) { return seat == kSeatOfComputer || seat < players; }

bool decodeFields(Reader &in, Message &m, std::string &problem) {
    switch (m.type) {
    case MessageType::Hello: {
        uint8_t role = 0;
        if (!in.u16(m.protocol) || !in.u8(role) || !in.text(m.gameVersion, problem)) return false;
        // Compared as a number before the cast, so m.role only ever holds a named role.
        if (role > uint8_t(Role::Spectator)) return fail(problem, "an unknown role");
        m.role = Role(role);
        return true;
    }
    case MessageType::Welcome: {
        uint8_t guided = 0;
        if (!in.u16(m.protocol) || !in.text(m.gameVersion, problem) || !in.u64(m.seed) || !in.u8(guided) ||
            !in.u16(m.rounds) || !in.u8(m.players) || !in.u8(m.seat) || !in.u64(m.worldHash))
            return false;
        if (guided > 1) return fail(problem, "a guided flag that is neither 0 nor 1");
        m.guided = guided == 1;
        if (m.players < 2 || m.players > kNetUnits) return fail(problem, "a number of players out of range");
        // Seat 0 is the host's and is never given to a guest. With 3 players, 1, 2 and
        // kSpectatorSeat pass.
        if (m.seat != kSpectatorSeat && (m.seat == 0 || m.seat >= m.players))
            return fail(problem, "a seat out of range");
        return true;
    }
    case MessageType::Refuse: {
        uint8_t reason = 0;
        if (!in.u16(m.protocol) || !in.text(m.gameVersion, problem) || !in.u8(reason)) return false;
        if (reason == 0 || reason > kLastRefuseReason) return fail(problem, "an unknown refusal");
        m.reason = RefuseReason(reason);
        return true;
    }
    case MessageType::Start:
        if (!in.u8(m.players)) return false;
        // The count must be checked before the loop, because validSeat measures each unit's seat
        // against it.
        if (m.players < 2 || m.players > kNetUnits) return fail(problem, "a number of players out of range");
        for (uint8_t &seat : m.seatOfUnit) {
            if (!in.u8(seat)) return false;
            if (!validSeat(seat, m.players)) return fail(problem, "a unit's seat out of range");
        }
        return true;
    case MessageType::Inputs: {
        uint16_t count = 0;
        if (!in.u32(m.step) || !in.u16(count)) return false;
        // The largest count still fits a message: 1 type byte, 4 for the step, 2 for the count and
        // 1024 keys make 1031 of the 1200 allowed.
        if (count == 0 || count > kMaxInputsPerMessage) return fail(problem, "a count of inputs out of range");
        if (!in.keys(m.keys, count)) return false;
        // Any bit above the low four is refused: 12 (fire and pause) passes, 16 does not.
        for (uint8_t k : m.keys)
            if (k & ~kAllStepKeys) return fail(problem, "an input with unknown keys");
        return true;
    }
    case MessageType::PauseRequest:
        return true;
    case MessageType::Hash:
        return in.u32(m.step) && in.u64(m.hash);
    case MessageType::Takeover:
        if (!in.u32(m.step) || !in.u8(m.takenSeat)) return false;
        // The message carries no number of players, so the bound here is kNetUnits, the most seats
        // a game can have. Seat 0 is refused because the host cannot be taken over.
        if (m.takenSeat == 0 || m.takenSeat >= kNetUnits) return fail(problem, "a seat out of range");
        return true;
    case MessageType::OutOfStep:
        return in.u32(m.step);
    }
    problem = "an unknown message type";
    return false;
}

}  // namespace

std::vector<uint8_t> encodeMessage(const Message &m) {
    Writer out(m.type);
    switch (m.type) {
    case MessageType::Hello:
        out.u16(m.protocol);
        out.u8(uint8_t(m.role));
        out.text(m.gameVersion);
        break;
    case MessageType::Welcome:
        out.u16(m.protocol);
        out.text(m.gameVersion);
        out.u64(m.seed);
        out.u8(m.guided ? 1 : 0);
        out.u16(m.rounds);
        out.u8(m.players);
        out.u8(m.seat);
        out.u64(m.worldHash);
        break;
    case MessageType::Refuse:
        out.u16(m.protocol);
        out.text(m.gameVersion);
        out.u8(uint8_t(m.reason));
        break;
    case MessageType::Start:
        out.u8(m.players);
        for (uint8_t seat : m.seatOfUnit) out.u8(seat);
        break;
    case MessageType::Inputs:
        out.u32(m.step);
        // The decoder needs 1 to kMaxInputsPerMessage keys here, so a longer run of steps has to
        // be split before encoding.
        out.u16(uint16_t(m.keys.size()));
        for (uint8_t k : m.keys) out.u8(k);
        break;
    // The type byte is the whole message.
    case MessageType::PauseRequest:
        break;
    case MessageType::Hash:
        out.u32(m.step);
        out.u64(m.hash);
        break;
    case MessageType::Takeover:
        out.u32(m.step);
        out.u8(m.takenSeat);
        break;
    case MessageType::OutOfStep:
        out.u32(m.step);
        break;
    }
    return out.take();
}

bool decodeMessage(const uint8_t *data, size_t size, Message &message, std::string &problem) {
    problem.clear();
    if (size == 0) return fail(problem, "an empty message");
    if (size > kMaxMessageBytes) return fail(problem, "a message longer than " + std::to_string(kMaxMessageBytes) + " bytes");
    Reader in(data + 1, size - 1);
    // Clears what an earlier message left in the caller's object. After a failure further down it
    // may hold some fields already read, so it is only to be used when the result is true.
    message = Message();
    message.type = MessageType(data[0]);
    // Must come before decodeFields, whose switch relies on a known type. OutOfStep is the upper
    // bound, so a type added after it has to replace it here.
    if (data[0] == 0 || data[0] > uint8_t(MessageType::OutOfStep)) return fail(problem, "an unknown message type");
    if (!decodeFields(in, message, problem)) {
        // Reader's short reads leave problem empty, whereas range checks fill it.
        if (problem.empty()) problem = "a message cut short";
        return false;
    }
    // Lengths must match exactly: a Hash is 1 + 4 + 8 = 13 bytes, and a 14th makes it invalid.
    if (!in.atEnd()) return fail(problem, "a message with bytes left over");
    return true;
}

const char *describeRefusal(RefuseReason reason) {
    switch (reason) {
    case RefuseReason::ProtocolDiffers: return "the network protocol's versions differ";
    case RefuseReason::VersionDiffers: return "the game's versions differ";
    case RefuseReason::SeatsTaken: return "every seat is taken or the game has started (--watch may still follow it)";
    case RefuseReason::SpectatorsFull: return "the game has all the spectators it takes";
    case RefuseReason::WorldDiffers: return "the same world number made another world (the builds differ)";
    case RefuseReason::NotAHello: return "the first message was not a greeting";
    }
    // Reached only by a value outside the enumerators, since each of them has its case.
    return "refused";
}
