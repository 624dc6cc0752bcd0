#include "app/WindowKeys.h"

#include "app/Display.h"
#include "app/FastForward.h"
#include "app/Pause.h"
#include "guided/GuidedPlay.h"

bool isFullScreenToggle(const SDL_Event &event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
}

bool isPauseKey(const SDL_Event &event) {
    return event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_p || event.key.keysym.sym == SDLK_PAUSE);
}

bool WindowKeys::take(const SDL_Event &event, FrameInput &input) {
    // Each press toggles: two in one drain cancel.
    if (isPauseKey(event)) {
        input.pause = !input.pause;
        return true;
    }
    // Only a pace: the key is not the game's, and no recording holds it.
    if (fastForward_ && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_f) {
        fastForward_->toggle();
        return true;
    }
    // Used up whole: the Return of Alt+Enter never charges a shot.
    if (isFullScreenToggle(event)) {
        display_.toggleFullScreen();
        if (pause_.paused()) pause_.redraw();
        return true;
    }
    // Paused, Escape leaves at once: the pause screen already stopped the game.
    if (guided_ && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !pause_.paused())
        return holdFirstEscape(*guided_);
    if (event.type == SDL_VIDEORESIZE) {
        display_.resize(event.resize.w, event.resize.h);
        if (pause_.paused()) pause_.redraw();
        return true;
    }
    if (event.type == SDL_VIDEOEXPOSE && pause_.paused()) {
        pause_.redraw();
        return true;
    }
    // The pointer is the game's only while its window has the keyboard: read
    // from afar, a focus change or a move over the window would turn the view.
    if (event.type == SDL_ACTIVEEVENT && (event.active.state & SDL_APPINPUTFOCUS)) {
        display_.focused = event.active.gain != 0;
        pause_.focusChanged();
        return true;
    }
    if (!display_.focused && (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                              event.type == SDL_MOUSEBUTTONUP))
        return true;
    return false;
}
