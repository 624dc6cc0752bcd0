#pragma once

#include <cmath>
#include <cstdlib>

#include <stk/Stk.h>

// STK reads its wave tables from files and needs the rate before any instrument is made.
inline void initStk(int sampleRate) {
    stk::Stk::setSampleRate(sampleRate);
    stk::Stk::setRawwavePath("/usr/share/stk/rawwaves/");
}

// STK draws every random number (noise, shaker beads, plucks) from the C library
// generator, and some constructors reseed it from the clock. So: make the instruments
// first, then seed, then render, and every sound comes out the same on every run.
inline void seedStk(unsigned seed) { std::srand(seed); }

// Shakers chooses its instrument from the note's frequency, read as a MIDI note number.
inline double shakerNote(int type) { return 220.0 * std::pow(2.0, (type - 57) / 12.0); }

#include <stk/FreeVerb.h>

// A fresh FreeVerb set up for one sound. Only one is ever constructed: STK's FreeVerb
// rescales its shared table of delay lengths for the sample rate in every constructor,
// so a second one at 22050 Hz would get half the delays (a small, ringing room), and
// its clear() leaves the damping filters' state behind. Copies of one untouched
// instance are all alike.
inline stk::FreeVerb makeRoom(double size, double damping, double mix) {
    static const stk::FreeVerb untouched;
    stk::FreeVerb reverb = untouched;
    reverb.setRoomSize(size);
    reverb.setDamping(damping);
    reverb.setWidth(1.0);
    reverb.setEffectMix(mix);
    return reverb;
}
