#include "shell/Pause.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "options/Options.h"
#include "shell/Display.h"
#include "shell/ExtraEvents.h"
#include "shell/Letterbox.h"
#include "shell/PointerCentre.h"
#include "shell/World.h"

bool gamePaused = false;

namespace {

// How long a paused game sleeps between looks at its events: it wakes 50
// times a second, enough for a key to feel immediate, and otherwise idles.
constexpr Uint32 kPausedSleepMs = 20;
constexpr int kAllChannels = -1;

// The picture shown when the pause began, as RGB rows from the bottom: the
// drawing Parts move the world as they draw, so the scene itself cannot be
// drawn again without a frame.
struct KeptPicture {
    int width = 0, height = 0;  // pixels
    std::vector<unsigned char> pixels;
};
KeptPicture kept;

// Read from the back buffer, which after the swap still holds the frame just
// shown with the drivers the game meets (Mesa, and the SDL2 layer's own
// buffer when it scales); the front buffer may not be readable at all.
void keepPicture() {
    const Viewport view = letterbox(display.width, display.height);
    kept.width = view.width;
    kept.height = view.height;
    kept.pixels.assign(size_t(view.width) * size_t(view.height) * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(view.x, view.y, view.width, view.height, GL_RGB, GL_UNSIGNED_BYTE, kept.pixels.data());
}

// The kept picture, scaled to the viewport now, with identity matrices so
// that the raster position (-1, -1) is the viewport's lower left corner.
void showKeptPicture() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!kept.pixels.empty()) {
        const Viewport view = letterbox(display.width, display.height);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glRasterPos2f(-1, -1);
        glPixelZoom(float(view.width) / float(kept.width), float(view.height) / float(kept.height));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DEPTH_TEST);
        glDrawPixels(kept.width, kept.height, GL_RGB, GL_UNSIGNED_BYTE, kept.pixels.data());
        glEnable(GL_DEPTH_TEST);
        glPixelZoom(1, 1);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    SDL_GL_SwapBuffers();
}

// Set on resuming: the next drain starts from the keys held then.
bool heldKeysChangedWhilePaused = false;

void resumeGame() {
    gamePaused = false;
    kept = KeptPicture();
    SDL_ShowCursor(SDL_DISABLE);
    // Back at the centre, so the first event after reads no turn of the camera.
    SDL_WarpMouse(pointerCentre.x, pointerCentre.y);
    heldKeysChangedWhilePaused = true;
    if (playerOptions.sound) {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

// Only quitting, resuming and the window's own needs are heard while paused.
void takePausedEvent(const SDL_Event &event) {
    if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
        world.quitRequested = 1;
    } else if (isPauseKey(event)) {
        resumeGame();
    } else if (isFullScreenToggle(event)) {
        toggleFullScreen();
        showKeptPicture();
    } else if (event.type == SDL_VIDEORESIZE) {
        resizeWindow(event.resize.w, event.resize.h);
        showKeptPicture();
    } else if (event.type == SDL_VIDEOEXPOSE) {
        showKeptPicture();
    }
}

}  // namespace

void pauseGame() {
    gamePaused = true;
    if (playerOptions.sound) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    }
    keepPicture();
    SDL_ShowCursor(SDL_ENABLE);
}

bool takeKeysHeldAfterPause(bool &left, bool &right, bool &fire) {
    if (!heldKeysChangedWhilePaused) return false;
    heldKeysChangedWhilePaused = false;
    const Uint8 *keys = SDL_GetKeyState(nullptr);
    left = keys[SDLK_LEFT] != 0;
    right = keys[SDLK_RIGHT] != 0;
    fire = keys[SDLK_RETURN] != 0;
    return true;
}

void waitWhilePaused() {
    while (gamePaused && !world.quitRequested) {
        SDL_Event event;
        if (SDL_PollEvent(&event))
            takePausedEvent(event);
        else
            SDL_Delay(kPausedSleepMs);
    }
}
