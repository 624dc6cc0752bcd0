// The five tracks. Each is a table a musician can edit: key and tempo, sections of
// chords and melody, the form, the instruments and their places, a bass line and
// a soft drum pattern. Melodies are note names with lengths in beats; "-" rests.
// Every section's melody must last exactly as long as its chords.

#include "Music.h"

namespace {

// Track 1, D major, 66 beats a minute: electric piano chords under a vibraphone tune.
const char *const kOrbitA =
    "F#5:1.5 E5:0.5 D5:1 A4:1   B4:2 D5:1 E5:1         F#5:1.5 G5:0.5 F#5:1 D5:1   E5:3 -:1 "
    "F#5:1.5 E5:0.5 D5:1 A4:1   B4:1 D5:1 F#5:1 A5:1   G5:1.5 F#5:0.5 E5:1 D5:1    E5:3 -:1";
const char *const kOrbitB =
    "D5:1 E5:1 F#5:2   E5:1 C#5:1 A4:2   C#5:1 E5:1 A5:2   F#5:3 -:1 "
    "G5:1 F#5:1 E5:1 D5:1   C#5:1 D5:1 E5:1 F#5:1   D5:2 B4:1 D5:1   E5:3 -:1";

// Track 2, A minor, 80 beats a minute: mandolin arpeggios, a percussive flute, a plucked bass.
const char *const kTideA =
    "E5:1.5 D5:0.5 C5:1 E5:1   F5:2 E5:1 C5:1   G5:1.5 E5:0.5 C5:1 G4:1   D5:3 -:1 "
    "E5:1.5 D5:0.5 C5:1 A4:1   C5:1 F5:1 A5:1 G5:1   F5:1.5 E5:0.5 D5:1 A4:1   B4:1.5 G#4:0.5 E4:2";
const char *const kTideB =
    "A5:2 G5:1 F5:1   G5:2 D5:2   E5:1 G5:1 B5:1 G5:1   A5:3 -:1 "
    "F5:1 E5:1 D5:1 F5:1   E5:1 D5:1 B4:1 G4:1   A4:1 C5:1 F5:1 E5:1   E5:2 G#4:2";

// Track 3, F major, 58 beats a minute: slow bells over a softly rocking electric piano.
const char *const kMoonChordsA = "Fmaj7 Dm7 Bbmaj7 C Fmaj7 Am7 Bbmaj7 C";
const char *const kMoonA =
    "A4:1 C5:1 E5:2   F5:2 D5:2   D5:1 C5:1 A4:2   G4:3 -:1 "
    "A4:1 C5:1 F5:2   E5:2 C5:2   D5:1.5 C5:0.5 Bb4:1 A4:1   C5:3 -:1";
const char *const kMoonB =
    "F5:2 D5:2   E5:2 C5:2   E5:1 G5:1 E5:2   D5:3 -:1 "
    "Bb4:1 D5:1 F5:2   E5:1 C5:1 A4:2   D5:2 F5:2   E5:2 G5:2";

// Track 4, E dorian, 92 beats a minute: marimba patterns, a clarinet, an organ bass.
const char *const kDustA =
    "E4:1 G4:1 B4:1.5 A4:0.5   C#5:2 B4:1 A4:1   G4:1 B4:1 D5:1.5 E5:0.5   C#5:3 -:1 "
    "E5:1.5 D5:0.5 B4:1 G4:1   A4:1.5 F#4:0.5 A4:1 D5:1   B4:4   -:4";
const char *const kDustB =
    "E5:1 D5:1 E5:1 G5:1   F#5:2 D5:2   D5:1 B4:1 A4:1 F#4:1   G4:3 -:1 "
    "C5:1 E5:1 G5:1 E5:1   F#5:1.5 E5:0.5 D5:2   B4:1 D5:1 F#5:1 D5:1   E5:3 -:1";

// Track 5, G major, a waltz at 76 beats a minute: harp arpeggios and a soft organ tune.
const char *const kLanternA =
    "B4:2 D5:1   G5:2 F#5:0.5 E5:0.5   E5:2 C5:1   D5:3 "
    "B4:2 D5:1   G5:1.5 A5:0.5 B5:1   A5:1 G5:1 E5:1   F#5:3";
const char *const kLanternB =
    "E5:1 G5:1 E5:1   F#5:2 D5:1   D5:1 F#5:1 B5:1   B5:2 G5:1 "
    "A5:1.5 G5:0.5 E5:1   F#5:1 E5:1 D5:1   D5:2 B4:1   G4:3";

}  // namespace

const std::vector<Track> &tracks() {
    static const std::vector<Track> list = {
        {
            "Track1.ogg", "Slow Orbit", 66, 4,
            {
                {"I", "Dmaj7 Gmaj7", "", false},
                {"A", "Dmaj7 Bm7 Gmaj7 A Dmaj7 Bm7 Em7 A", kOrbitA, true},
                {"B", "Gmaj7 A F#m7 Bm7 Em7 F#m7 Gmaj7 A", kOrbitB, true},
                {"O", "Gmaj7 Dmaj7", "D5:8", false},
            },
            "I A A B A O",
            {Voice::Rhodes, 0.30, -0.3, 0.2, 3}, "pad", 1,
            {Voice::Vibraphone, 0.85, 0.25, 0.2, 5},
            {Voice::Piano, 0.75, 0.0, 0.5, 2}, "1:3 5:1",
            "k.h...h.k.h...hh", 0.30,
        },
        {
            "Track2.ogg", "Tidepool", 80, 4,
            {
                {"I", "Am Am", "", false},
                {"A", "Am F C G Am F Dm E7", kTideA, true},
                {"B", "F G Em Am Dm Em F E7", kTideB, true},
                {"O", "F Am", "C5:2 B4:2 A4:4", false},
            },
            "I A B A B O",
            {Voice::Mandolin, 0.30, -0.35, 0.3, 3}, "1 5 8 10 12 10 8 5", 0.5,
            {Voice::PercFlute, 1.4, 0.3, 0.55, 5},
            {Voice::Harp, 0.65, 0.0, 0.4, 2}, "1:2 5:1 8:1",
            "k...t.h.k.h.t.h.", 0.25,
        },
        {
            "Track3.ogg", "Glass Moons", 58, 4,
            {
                {"a", kMoonChordsA, kMoonA, false},
                {"A", kMoonChordsA, kMoonA, true},
                {"B", "Bbmaj7 C Am7 Dm7 Gm7 Am7 Bbmaj7 C", kMoonB, true},
                {"O", "Fmaj7 Fmaj7", "A4:2 C5:2 F5:4", false},
            },
            "a B A O",
            {Voice::Wurlitzer, 0.3, -0.25, 0.4, 3}, "1 5 8 10", 1,
            {Voice::Bell, 0.6, 0.3, 0.4, 5},
            {Voice::Rhodes, 0.8, 0.0, 0.3, 2}, "1:4",
            "k.......t...h...", 0.38,
        },
        {
            "Track4.ogg", "Dust Lanes", 92, 4,
            {
                {"I", "Em7 Em7", "", true},
                {"A", "Em7 A Em7 A Cmaj7 D Em7 Em7", kDustA, true},
                {"B", "Cmaj7 D Bm7 Em7 Cmaj7 D Bm7 A", kDustB, true},
                {"O", "Em7 Em7", "E4:4 -:4", false},
            },
            "I A B A B O",
            {Voice::Marimba, 0.45, -0.3, 0.1, 3}, "1 5 8 5 10 8 5 8", 0.5,
            {Voice::Clarinet, 0.55, 0.3, 0.6, 4},
            {Voice::Organ, 0.25, 0.0, 0.6, 2}, "1:1.5 5:0.5 8:1 5:1",
            "k.h.t.h.k.h.t.hh", 0.22,
        },
        {
            "Track5.ogg", "Lantern", 76, 3,
            {
                {"I", "G G", "", false},
                {"A", "G Em C D G Em Am D", kLanternA, true},
                {"B", "C D Bm Em C D G G", kLanternB, true},
                {"O", "C G", "E5:2 C5:1 B4:3", false},
            },
            "I A B A B O",
            {Voice::Harp, 0.35, -0.3, 0.3, 3}, "1 5 8 10 8 5", 0.5,
            {Voice::Organ, 0.9, 0.25, 0.7, 5},
            {Voice::Piano, 0.55, 0.0, 0.3, 2}, "1:2 5:1",
            "k.h.t.", 0.30,
        },
    };
    return list;
}
