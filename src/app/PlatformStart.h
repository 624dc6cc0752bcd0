#pragma once

#include <string>

struct Display;
struct Options;

// The platform for the player's options: the game's own start when
// options.classic; otherwise a window or full screen of the asked size in
// `display`, the picture letterboxed, sound as asked (no audio device at all
// without sound). False after printing why, as the game's own start.
bool startPlatform(const Options &options, Display &display);

// A start with options asks for a size the screen can hold: a window or a
// full screen larger than the desktop would show only part of a picture that
// costs all of its pixels to draw. "" when it fits, or when the screen does
// not tell its size; otherwise the one line that refuses it. Starts SDL's
// video, which startPlatform goes on with.
std::string sizeBeyondScreen(const Options &options);
