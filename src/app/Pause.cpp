#include "app/Pause.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include "app/Display.h"
#include "app/Letterbox.h"

namespace {
constexpr int kAllChannels = -1;
}  // namespace

// Read from the back buffer, which after the swap still holds the frame just
// shown with the drivers the game meets (Mesa, and the SDL2 layer's own
// buffer when it scales); the front buffer may not be readable at all. The
// drawing Parts move the world as they draw, so the scene itself cannot be
// drawn again without a step.
void PauseScreen::keepPicture() {
    const Viewport view = letterbox(display_.width, display_.height);
    kept_.width = view.width;
    kept_.height = view.height;
    kept_.pixels.assign(size_t(view.width) * size_t(view.height) * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(view.x, view.y, view.width, view.height, GL_RGB, GL_UNSIGNED_BYTE, kept_.pixels.data());
}

// The kept picture, scaled to the viewport now, with identity matrices so
// that the raster position (-1, -1) is the viewport's lower left corner.
void PauseScreen::redraw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!kept_.pixels.empty()) {
        const Viewport view = letterbox(display_.width, display_.height);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glRasterPos2f(-1, -1);
        glPixelZoom(float(view.width) / float(kept_.width), float(view.height) / float(kept_.height));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glDisable(GL_DEPTH_TEST);
        glDrawPixels(kept_.width, kept_.height, GL_RGB, GL_UNSIGNED_BYTE, kept_.pixels.data());
        glEnable(GL_DEPTH_TEST);
        glPixelZoom(1, 1);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    SDL_GL_SwapBuffers();
}

void PauseScreen::pause() {
    paused_ = true;
    if (sound_) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    }
    keepPicture();
    if (pointer_) SDL_ShowCursor(SDL_ENABLE);
}

void PauseScreen::focusChanged() {
    if (!pointer_ || paused_) return;
    if (!display_.focused) {
        SDL_ShowCursor(SDL_ENABLE);
        return;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_WarpMouse(display_.pointerCentre.x, display_.pointerCentre.y);
}

void PauseScreen::resume() {
    paused_ = false;
    kept_ = KeptPicture();
    if (pointer_ && display_.focused) {
        SDL_ShowCursor(SDL_DISABLE);
        // Back at the centre, so the first event after reads no turn of the camera.
        SDL_WarpMouse(display_.pointerCentre.x, display_.pointerCentre.y);
    }
    if (sound_) {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}
