#pragma once

#include <string>
#include <vector>

#include "Audio.h"

// The voices a part can be played on, all STK instruments except the kick.
enum class Voice {
    Rhodes,      // FM electric piano (Rhodey)
    Wurlitzer,   // FM electric piano, reedier (Wurley)
    Organ,       // FM drawbar organ (BeeThree)
    Bell,        // FM tubular bell (TubeBell)
    PercFlute,   // FM flute with a percussive start (PercFlut)
    Marimba,     // struck bar (ModalBar preset 0)
    Vibraphone,  // struck bar with tremolo (ModalBar preset 1)
    Mandolin,    // plucked string pair (Mandolin)
    Harp,        // plucked string (Plucked)
    Piano,       // stiff plucked string, piano-like (StifKarp)
    Clarinet,    // blown reed (Clarinet)
};

// One instrument line of a track and where it sits in the mix.
struct Part {
    Voice voice;
    double level;   // gain into the mix
    double pan;     // -1 left .. 1 right
    double tone;    // one-pole low-pass pole, 0 = as is, 0.9 = dark; keeps bright voices soft
    int octave;     // chords and bass: the octave their root is placed in
};

// A stretch of music: a chord per bar (or "Am:2 G:2" for two in a bar),
// a melody in note names with lengths in beats ("E5:1.5 -:0.5" is a note and a rest),
// and whether the soft drums play under it.
struct Section {
    const char *name;
    const char *chords;
    const char *melody;  // "" for none
    bool drums;
};

struct Track {
    const char *fileName;  // under Music/
    const char *title;
    double tempo;          // beats per minute
    int beatsPerBar;
    std::vector<Section> sections;
    const char *form;      // section names in playing order, e.g. "I A A B A O"
    Part chords;
    const char *chordStyle;  // "pad" holds each chord; otherwise an arpeggio, one step per token:
                             // chord tone numbers from 1 (8, 9.. go up an octave), "-" a rest,
                             // each step `arpBeats` long, repeated through the bar
    double arpBeats;
    Part melody;
    Part bass;
    const char *bassLine;    // per bar, "tone:beats": 1 root, 3 third, 5 fifth, 8 octave, "-" rest
    const char *drums;       // per bar, one step each: k kick, h shaker, H accented shaker, t wood tick, . nothing
    double reverb;           // wet share of the room, 0..1
};

// The five tracks, as a musician would edit them.
const std::vector<Track> &tracks();

// Plays a track's score into a stereo sound, finished and ready to encode.
// Returns an empty sound and prints why if the score does not add up.
Sound renderTrack(const Track &track);

// "A4" is 440 Hz; sharps with '#', flats with 'b'. Returns a MIDI note number, or -1.
int parseNote(const std::string &name);
