#pragma once

#include <SDL.h>

#include <cstdint>

#include "input/PointerCentre.h"

// The screen in a start with options, which a player may switch between a
// window and full screen (Alt+Enter) and resize. The classic start sets the
// one full-screen mode in initPlatform and never comes here. main owns the
// one the game plays in.
struct Display {
    bool window = false;                            // a window now, not full screen
    int width = 1280, height = 1024;                // the surface now, pixels
    int windowWidth = 1280, windowHeight = 1024;    // a window's size, now or to come back to
    int fullWidth = 1280, fullHeight = 1024;        // the full screen's size
    int bitsPerPixel = 32;
    PointerCentre pointerCentre;                    // the surface's middle, where the pointer is put back
    bool focused = true;                            // the window has the keyboard: only then is the pointer the game's

    // Everything the picture needs for the surface now: the letterboxed
    // viewport and the pointer's centre. The bars are black because every
    // frame's clear covers the whole surface, whatever the viewport.
    void fitPicture();
    // A new video mode, and the GL state afresh: SDL 1.2 itself makes a new GL
    // context with each mode (the layer over SDL2 keeps it), so the fixed state
    // and projection are set again either way. False when SDL refused the mode.
    bool setMode(int newWidth, int newHeight, bool inWindow);
    // Alt+Enter: a window becomes full screen at the desktop's size (or the
    // asked size when the game started full screen), and back.
    void toggleFullScreen();
    // The window manager resized the window.
    void resize(int newWidth, int newHeight);

private:
    void setModeOrGoBack(int newWidth, int newHeight, bool inWindow);
};

// SDL's flags for the game's OpenGL surface: full screen, or a window the
// window manager may resize.
Uint32 videoModeFlags(bool window);

// The caption with the world's number, for a player to find it again.
void showWorldNumber(uint64_t worldNumber);
