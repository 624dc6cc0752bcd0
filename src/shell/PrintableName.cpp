/*
 * Splits a name into pieces, each a printable ASCII character, a whole UTF-8 character or the
 * escape of one byte, then joins them. If the result has more bytes than the limit, whole pieces
 * are taken from both ends around a gap, so neither a character nor an escape is cut in half.
 */
#include "shell/PrintableName.h"

#include <cstdint>
#include <vector>

namespace {

// The length of the well-formed UTF-8 sequence of a printable character
// starting at `at`, or 0.
size_t utf8Length(const std::string &text, size_t at) {
    const uint8_t lead = uint8_t(text[at]);
    size_t length = 0;
    uint32_t low = 0;  // the smallest code point of that length: no overlong forms
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        low = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // The mask keeps the lead's payload bits: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4. So c3 a9
    // gives 3, then (3 << 6) | 0x29 = 0xe9.
    uint32_t code = lead & (0x7fu >> length);
    for (size_t i = 1; i < length; ++i) {
        const uint8_t next = uint8_t(text[at + i]);
        if ((next & 0xc0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3fu);
    }
    if (code < low || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    if (code <= 0x9f) return 0;  // the C1 controls, which some terminals obey
    return length;
}

std::string escaped(uint8_t byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        case 0x1b: return "\\e";
        case '\\': return "\\\\";
        default: break;
    }
    static const char kHex[] = "0123456789abcdef";
    return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xf];
}

// Each character of the name as printed.
std::vector<std::string> printedPieces(const std::string &name) {
    std::vector<std::string> pieces;
    for (size_t at = 0; at < name.size();) {
        const uint8_t byte = uint8_t(name[at]);
        const size_t length = byte >= 0x80 ? utf8Length(name, at) : 0;
        if (length > 0) {
            pieces.emplace_back(name, at, length);
            at += length;
            continue;
        }
        // The backslash is escaped too, so a name that spells out "\n" prints differently from one
        // holding a line break. A byte that begins no accepted sequence is escaped alone, and
        // decoding starts again at the next byte.
        if (byte < 0x20 || byte >= 0x7f || byte == '\\')
            pieces.push_back(escaped(byte));
        else
            pieces.emplace_back(1, char(byte));
        ++at;
    }
    return pieces;
}

}  // namespace

std::string printableName(const std::string &name, size_t limit) {
    const std::vector<std::string> pieces = printedPieces(name);
    std::string whole;
    for (const std::string &piece : pieces) whole += piece;
    if (whole.size() <= limit) return whole;

    // Too long: its start, "...", its end; cut between characters only.
    static const std::string kGap = "...";
    const size_t headLimit = limit / 2;
    // For a limit of 20, the head gets 10 bytes and the tail 7, with 3 for the gap. The test keeps
    // the unsigned subtraction from wrapping at small limits.
    const size_t tailLimit = limit > headLimit + kGap.size() ? limit - headLimit - kGap.size() : 0;
    std::string head, tail;
    size_t first = 0, last = pieces.size();
    while (first < last && head.size() + pieces[first].size() <= headLimit) head += pieces[first++];
    while (last > first && tail.size() + pieces[last - 1].size() <= tailLimit) tail.insert(0, pieces[--last]);
    return head + kGap + tail;
}
