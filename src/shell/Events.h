#pragma once

#include <SDL.h>

// Records one polled event in the World: quit, mouse read, camera target, keys.
void handleEvent(const SDL_Event &event);
// Handles every event waiting in SDL's queue.
void drainEvents();
