#pragma once

#include <SDL.h>

// Records one polled event in the World: quit, mouse read, camera target, keys.
void handleEvent(const SDL_Event &event);
// Handles every event waiting in SDL's queue: each goes to handleEvent,
// unless it is one of the extra keys of a start with options (ExtraEvents.h).
void drainEvents();
