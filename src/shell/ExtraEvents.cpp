/*
 * Tests an event for pause, full screen and resize in turn; the first match acts on it and returns
 * true. The two key tests also serve the paused game, which handles its events itself.
 */
#include "shell/ExtraEvents.h"

#include "options/Options.h"
#include "shell/Display.h"
#include "shell/Pause.h"

bool isFullScreenToggle(const SDL_Event &event) {
    // KMOD_ALT has the bits of both Alt keys, so either one counts.
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
}

bool isPauseKey(const SDL_Event &event) {
    return event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_p || event.key.keysym.sym == SDLK_PAUSE);
}

bool takeExtraEvent(const SDL_Event &event) {
    if (playerOptions.classic) return false;
    if (isPauseKey(event)) {
        pauseGame();
        return true;
    }
    // Used up whole: the Return of Alt+Enter never charges a shot.
    if (isFullScreenToggle(event)) {
        toggleFullScreen();
        return true;
    }
    if (event.type == SDL_VIDEORESIZE) {
        resizeWindow(event.resize.w, event.resize.h);
        return true;
    }
    return false;
}
