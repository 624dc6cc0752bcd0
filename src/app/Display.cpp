/*
 * Changes the video mode and keeps the display's fields, world.screen and the GL state in step
 * with it. Full-screen switches and window resizes both go through setModeOrGoBack, which falls
 * back to the former mode when setMode fails and asks the game to quit when that fails too.
 */
#include "app/Display.h"

#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "options/OptionValue.h"
#include "app/Letterbox.h"
#include "shell/Platform.h"
#include "shell/World.h"

// A mode SDL refused: back to the one before; when even that fails, the
// game can no longer draw, and ends as a start without a window does.
void Display::setModeOrGoBack(int newWidth, int newHeight, bool inWindow) {
    const Display before = *this;
    if (setMode(newWidth, newHeight, inWindow)) return;
    if (setMode(before.width, before.height, before.window)) return;
    std::printf("Nelze vytvorit okno s podporou OpenGL : %s\n", SDL_GetError());
    world.quitRequested = 1;
}

Uint32 videoModeFlags(bool window) {
    return SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF | (window ? SDL_RESIZABLE : SDL_FULLSCREEN);
}

void Display::fitPicture() {
    // A 1920x1080 surface gives a 1350x1080 viewport at x 285, y 0, while the pointer's centre,
    // taken from the whole surface, is 960, 540.
    const Viewport view = letterbox(width, height);
    glViewport(view.x, view.y, view.width, view.height);
    pointerCentre.x = width / 2;
    pointerCentre.y = height / 2;
}

bool Display::setMode(int newWidth, int newHeight, bool inWindow) {
    SDL_Surface *surface = SDL_SetVideoMode(newWidth, newHeight, bitsPerPixel, videoModeFlags(inWindow));
    // Nothing has been written yet, so after a refusal the fields still describe the former mode.
    if (!surface) return false;
    world.screen = surface;
    window = inWindow;
    width = newWidth;
    height = newHeight;
    // Full screen leaves the window's size alone, so toggleFullScreen can come back to it.
    if (inWindow) {
        windowWidth = newWidth;
        windowHeight = newHeight;
    }
    fitPicture();
    setFixedGlState();
    setProjection(kPictureWidth, kPictureHeight);
    return true;
}

void Display::toggleFullScreen() {
    if (window)
        setModeOrGoBack(fullWidth, fullHeight, false);
    else
        setModeOrGoBack(windowWidth, windowHeight, true);
}

void Display::resize(int newWidth, int newHeight) {
    if (!window || newWidth < 1 || newHeight < 1) return;
    // Limited before the comparison below, so a window already at the limit and dragged larger
    // sets no new mode.
    if (newWidth > kMaxScreenSide) newWidth = kMaxScreenSide;
    if (newHeight > kMaxScreenSide) newHeight = kMaxScreenSide;
    if (newWidth == width && newHeight == height) return;
    setModeOrGoBack(newWidth, newHeight, true);
}

void showWorldNumber(uint64_t worldNumber) {
    const std::string caption = "Vorlakin - world " + std::to_string(worldNumber);
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}
