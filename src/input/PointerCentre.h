#pragma once

#include "input/FrameInput.h"

// Where the frame puts the pointer back after every frame, and so the point
// a mouse read is measured from: a read is kept as its distance from it.
// (500, 500) in the classic start; the middle of the window in a start with
// options, which keeps it inside a window of any size (Display).
struct PointerCentre {
    int x = kPointerCentre;  // pixels from the left
    int y = kPointerCentre;  // pixels from the top
};
