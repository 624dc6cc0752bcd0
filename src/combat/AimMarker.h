#pragma once

// The bobbing red arrowhead over the unit whose turn it is.
class AimMarker {
public:
    // Draws the marker for anchor A and direction D, then advances the phase.
    void draw(float ax, float ay, float dx, float dy);
    // What a draw changes: the phase, one step on.
    void advance();

    float phase = 0;  // radians, +0.1 per draw, never wrapped
};
