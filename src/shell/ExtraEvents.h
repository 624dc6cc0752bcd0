#pragma once

#include <SDL.h>

// The keys and window events a start with options adds, looked at before the
// game's own handling: P or Pause pauses, Alt+Enter switches between a window
// and full screen, a resized window gets a new mode. True when the event was
// one of these and is used up; always false in the classic start, where
// every event goes to the game as it always has.
bool takeExtraEvent(const SDL_Event &event);

// Alt+Enter, as opposed to Return for the shot.
bool isFullScreenToggle(const SDL_Event &event);
// P or the Pause key pressed.
bool isPauseKey(const SDL_Event &event);
