#pragma once

// Where runFrame puts the pointer back after every frame, and so the point
// the mouse's turn of the camera is measured from. (500, 500) in the classic
// start; the middle of the window in a start with options, which keeps it
// inside a window of any size.
struct PointerCentre {
    int x = 500;  // pixels from the left
    int y = 500;  // pixels from the top
};

extern PointerCentre pointerCentre;
