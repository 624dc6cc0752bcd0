#include "app/Display.h"

#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "options/OptionValue.h"
#include "app/Letterbox.h"
#include "shell/Platform.h"
#include "input/PointerCentre.h"
#include "shell/World.h"

Display display;

namespace {

// A mode SDL refused: back to the one before; when even that fails, the
// game can no longer draw, and ends as a start without a window does.
void setModeOrGoBack(int width, int height, bool window) {
    const Display before = display;
    if (setDisplayMode(width, height, window)) return;
    if (setDisplayMode(before.width, before.height, before.window)) return;
    std::printf("Nelze vytvorit okno s podporou OpenGL : %s\n", SDL_GetError());
    world.quitRequested = 1;
}

}  // namespace

Uint32 videoModeFlags(bool window) {
    return SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF | (window ? SDL_RESIZABLE : SDL_FULLSCREEN);
}

void fitPictureToDisplay() {
    const Viewport view = letterbox(display.width, display.height);
    glViewport(view.x, view.y, view.width, view.height);
    pointerCentre.x = display.width / 2;
    pointerCentre.y = display.height / 2;
}

bool setDisplayMode(int width, int height, bool window) {
    SDL_Surface *surface = SDL_SetVideoMode(width, height, display.bitsPerPixel, videoModeFlags(window));
    if (!surface) return false;
    world.screen = surface;
    display.window = window;
    display.width = width;
    display.height = height;
    if (window) {
        display.windowWidth = width;
        display.windowHeight = height;
    }
    fitPictureToDisplay();
    setFixedGlState();
    setProjection(kPictureWidth, kPictureHeight);
    return true;
}

void toggleFullScreen() {
    if (display.window)
        setModeOrGoBack(display.fullWidth, display.fullHeight, false);
    else
        setModeOrGoBack(display.windowWidth, display.windowHeight, true);
}

void resizeWindow(int width, int height) {
    if (!display.window || width < 1 || height < 1) return;
    if (width > kMaxScreenSide) width = kMaxScreenSide;
    if (height > kMaxScreenSide) height = kMaxScreenSide;
    if (width == display.width && height == display.height) return;
    setModeOrGoBack(width, height, true);
}

void showWorldNumber(uint64_t worldNumber) {
    const std::string caption = "Vorlakin - world " + std::to_string(worldNumber);
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}
