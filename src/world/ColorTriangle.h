#pragma once

// A triangle whose corners carry their own colours: 15 floats, corners first.
// The crust, the trees and the unit bodies are arrays of these. A removed
// triangle has all six coordinates 0 and keeps its colours and its index.
struct ColorTriangle {
    float x0, y0;
    float x1, y1;
    float x2, y2;
    float r0, g0, b0;
    float r1, g1, b1;
    float r2, g2, b2;
};
static_assert(sizeof(ColorTriangle) == 15 * sizeof(float), "ColorTriangle is 15 packed floats");
