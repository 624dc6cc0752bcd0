#pragma once

#include "input/FrameInput.h"

// Records one input in the World, in the order the events came: each mouse
// read sets the buttons and turns the camera target by the pointer's
// distance from the centre, then the held keys and a quit request are set.
void applyFrameInput(const FrameInput &input);
// One drain of the event queue as the game's own loop makes it: every event
// polled, the mouse read for each, the held keys from those the World holds.
void drainEvents();
