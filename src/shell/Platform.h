#pragma once

#include <SDL.h>

#include <functional>

// SDL's flags for the game's own full-screen OpenGL surface.
constexpr Uint32 kFullScreenVideoFlags = SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF | SDL_FULLSCREEN;

// What a start may choose beyond the game's own. The defaults are the game's
// own start, which initPlatform(width, height, bitsPerPixel) makes.
struct PlatformChoices {
    int width = 1280, height = 1024;  // the video mode, pixels
    int bitsPerPixel = 32;
    Uint32 videoFlags = kFullScreenVideoFlags;
    bool sound = true;       // false: SDL's audio and the mixer are never started
    bool music = true;       // false: no music level, hook or first track
    int musicLevel = 64;     // the mixer's music level, 0 to 128
    int effectsLevel = -1;   // the mixer's effects level; -1: left at its default
    // After the GL attributes, before the mode is set (SDL already tells the desktop's size).
    std::function<void()> beforeMode;
    // After the caption, in place of the projection of the mode's own shape.
    std::function<void()> fitPicture;
};

// Starts SDL, the mixer with music and effects, the full-screen OpenGL window
// and the fixed GL state. False after printing why; exits with status 1 when
// no audio device can be opened.
bool initPlatform(int width, int height, int bitsPerPixel);
// The same start with other choices.
bool initPlatform(const PlatformChoices &choices);

// The GL state every drawing Part relies on; set once per GL context.
void setFixedGlState();
// The camera's projection for a picture of that shape; leaves the modelview
// matrix current.
void setProjection(int width, int height);
