#pragma once

// One vertex of the ocean's edge, in polar form around the planet centre.
struct RimVertex {
    float angle;           // radians, fixed at generation
    float radius;          // between 0.83 and 0.86 after every step
    float radialVelocity;  // a step adds 5 times this to radius
};

void generateRim(RimVertex **vertices, int *count);
void drawRim();  // draws the World's rim, then steps it
void stepRim();
void splashRim(float x, float y, float splashRadius, RimVertex *vertices, int count);
