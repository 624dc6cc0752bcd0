#pragma once

// Starts SDL, the mixer with music and effects, the full-screen OpenGL window
// and the fixed GL state. False after printing why; exits with status 1 when
// no audio device can be opened.
bool initPlatform(int width, int height, int bitsPerPixel);
