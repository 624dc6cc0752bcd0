// Note names in the scores: a wrong pitch here would go unnoticed by every other check.

#include <gtest/gtest.h>

#include "Music.h"

TEST(NoteNames, GiveMidiNumbersWithTheOctaveOfTheLetter) {
    const struct {
        const char *name;
        int midi;
    } cases[] = {
        {"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Db4", 61}, {"Bb3", 58}, {"F#5", 78},
        {"Cb4", 59},  // below C4, though written in octave 4
        {"B#3", 60},  // above B3: the same key as C4
        {"C0", 12}, {"G9", 127},
    };
    for (const auto &c : cases) EXPECT_EQ(parseNote(c.name), c.midi) << c.name;
}

TEST(NoteNames, RejectWhatIsNotANote) {
    for (const char *bad : {"", "H4", "a4", "C", "C#", "C4x", "-", "4"}) EXPECT_EQ(parseNote(bad), -1) << '"' << bad << '"';
}
