#pragma once

struct Options;

// Starts SDL, the mixer with music and effects, the full-screen OpenGL window
// and the fixed GL state. False after printing why; exits with status 1 when
// no audio device can be opened.
bool initPlatform(int width, int height, int bitsPerPixel);
// The same for a start with the player's options: the classic start when
// options.classic, otherwise a window or full screen of the asked size, the
// picture letterboxed, sound as asked (no audio device at all without sound).
bool initPlatform(const Options &options);

// The GL state every drawing Part relies on; set once per GL context.
void setFixedGlState();
// The camera's projection for a picture of that shape; leaves the modelview
// matrix current.
void setProjection(int width, int height);
