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

// Room a desktop keeps beside a window: its frame and title bar, and a panel
// or two. A window asked for with no size leaves that much of the desktop free.
constexpr int kDesktopFrameWidth = 32;   // pixels
constexpr int kDesktopFrameHeight = 96;  // pixels
constexpr int kMinFittedSide = 64;       // a desktop smaller than this keeps the asked size

struct WindowSize {
    int width, height;  // pixels
};

// The asked size when it fits the desktop with that room; otherwise the
// largest size of the same shape that does.
WindowSize windowFittingDesktop(int width, int height, int desktopWidth, int desktopHeight);
