#pragma once

struct Display;
struct Options;

// The platform for the player's options: the game's own start when
// options.classic; otherwise a window or full screen of the asked size in
// `display`, the picture letterboxed, sound as asked (no audio device at all
// without sound). False after printing why, as the game's own start.
bool startPlatform(const Options &options, Display &display);
