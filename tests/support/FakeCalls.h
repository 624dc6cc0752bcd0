#pragma once

// What the stand-in's pieces share, one piece a library (FakeGl, FakeSdl,
// FakeMixer, FakeFonts) around the call log of FakePlatform.cpp. Only they
// include this; tests include FakePlatform.h.

#include <initializer_list>
#include <string>
#include <string_view>

#include "FakePlatform.h"

namespace fake {

// Marks the stand-in's own work, which a count of the game's heap use leaves out.
struct Busy {
    Busy();
    ~Busy();
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

// Appends a call to the log (unless config().recordCalls is off). Takes its
// arguments as views, so that every allocation of a recording happens in
// there, under the guard.
void record(const char *name, std::initializer_list<double> args = {}, std::string_view text = {});

// Handles are addresses of records named after what was loaded, so that a
// test can name what the game holds; the same name gives the same handle.
void *handleFor(const std::string &name);
std::string nameOf(const void *handle);  // "" for a handle never given

// What reset() clears in the pieces that keep state of their own.
void resetEvents();
void resetMixer();

}  // namespace fake
