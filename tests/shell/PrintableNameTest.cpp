/*
 * Checks that printableName turns a name of arbitrary bytes into one printable line and shortens a
 * long one around "...". The first test compares exact output for small inputs; the second checks
 * properties of cut names against the same name printed without a limit. Both pass results through
 * printsSafely, which looks for leftover control characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/PrintableName.h"

namespace {

// Whatever a name holds, what is printed is one line of plain text or
// readable UTF-8, no longer than asked.
bool printsSafely(const std::string &printed) {
    // Read as unsigned because, where char is signed, UTF-8 bytes from 0x80 up would be negative
    // and count as below 0x20.
    for (unsigned char c : printed)
        if (c < 0x20 || c == 0x7f) return false;
    return printed.find("\xc2\x9b") == std::string::npos;  // CSI as UTF-8
}

TEST(PrintableName, ControlCharactersAndBrokenTextBecomeEscapes) {
    // A hex escape takes every hex digit that follows, so literals such as "\x9b" "2J" are split
    // to keep the 2 out of the byte.
    const struct {
        const char *name;
        std::string given;
        std::string printed;
    } cases[] = {
        {"plain", "games/round 1.vkr", "games/round 1.vkr"},
        {"empty", "", ""},
        {"newline", "a\nb", "a\\nb"},
        {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
        {"escape sequence", "\x1b[2Jgone", "\\e[2Jgone"},
        {"delete", "a\x7f", "a\\x7f"},
        {"bell", "a\x07", "a\\x07"},
        {"backslash, so an escape is never ambiguous", "a\\nb", "a\\\\nb"},
        {"readable UTF-8 stays", "h\xc3\xa9li\xe2\x82\xac\xf0\x9f\x8e\xae", "h\xc3\xa9li\xe2\x82\xac\xf0\x9f\x8e\xae"},
        {"C1 control as UTF-8", "a\xc2\x9b" "2J", "a\\xc2\\x9b2J"},
        {"C1 control as a raw byte", "a\x9b" "2J", "a\\x9b2J"},
        {"a byte that is no UTF-8", "a\xff", "a\\xff"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"cut-off sequence", "a\xe2\x82", "a\\xe2\\x82"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(printableName(c.given), c.printed) << c.name;
        // Independent of the table: a control character wrongly written into an expected text
        // still fails here.
        EXPECT_TRUE(printsSafely(printableName(c.given))) << c.name;
    }
}

TEST(PrintableName, ALongNameKeepsItsEndsAndLosesItsMiddle) {
    const std::string start(150, 'a'), end(150, 'z');
    const struct {
        const char *name;
        std::string given;
        size_t limit;
    } cases[] = {
        {"ten thousand characters", std::string(10000, 'x'), kMaxPrintedName},
        {"long path", "/" + start + "/" + end, kMaxPrintedName},
        {"escapes at the cut", std::string(300, '\n'), kMaxPrintedName},
        {"UTF-8 at the cut", [] {
             std::string s;
             for (int i = 0; i < 300; ++i) s += "\xe2\x82\xac";
             return s;
         }(), kMaxPrintedName},
        {"short limit", "0123456789abcdefghij", 10},
    };
    for (const auto &c : cases) {
        const std::string printed = printableName(c.given, c.limit);
        // With a limit of 10, for instance, the result must be 6 to 10 bytes long, dots included.
        EXPECT_LE(printed.size(), c.limit) << c.name;
        EXPECT_GE(printed.size(), c.limit - 4) << c.name;  // at most one piece short at each end
        EXPECT_NE(printed.find("..."), std::string::npos) << c.name;
        EXPECT_TRUE(printsSafely(printed)) << c.name;
        // Cut between characters: what is kept is the start and the end of the whole printed name.
        std::string whole = printableName(c.given, std::string::npos);
        // No input above contains dots, so the first "..." found is the cut itself.
        const size_t gap = printed.find("...");
        // Compared with the uncut printed text, not c.given, because escapes make the two differ:
        // 300 newlines print as 600 characters.
        EXPECT_EQ(whole.compare(0, gap, printed, 0, gap), 0) << c.name;
        const std::string tail = printed.substr(gap + 3);
        EXPECT_EQ(whole.compare(whole.size() - tail.size(), tail.size(), tail), 0) << c.name;
    }
    // A name exactly at the limit comes back whole, without dots.
    EXPECT_EQ(printableName(std::string(kMaxPrintedName, 'x')), std::string(kMaxPrintedName, 'x'));
    // rfind from position 0 can match only at the start, so this asks whether the first 100
    // characters survive.
    EXPECT_EQ(printableName("/" + start + "/" + end).rfind("/" + start.substr(0, 99), 0), 0u);
}

}  // namespace
