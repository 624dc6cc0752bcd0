#pragma once

// The picture's shape is the classic screen's, 1280x1024 (5:4): the camera
// shows the same scene in a window of any shape.
constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 1024;

struct Viewport {
    int x, y;           // lower left corner, pixels from the surface's lower left (GL's way)
    int width, height;  // pixels
};

// The largest rectangle of the picture's shape that fits in a surface of the
// given size, centred; the rest is left to black bars.
Viewport letterbox(int surfaceWidth, int surfaceHeight);
