#pragma once

#include "world/ColorTriangle.h"
#include "world/Vec2.h"

// All are drawn, to keep the random sequence; the first 200 make the crust.
constexpr int kCrustPointCount = 1000;

void generateRockCrust(ColorTriangle **set, int *count);
// The crust's points, from the game's random sequence (5000 draws).
void scatterCrustPoints(Vec2 *points);
// Sets the corner colours of one crust triangle from its corners' distances
// to the planet centre: corner 0 light, corners 1 and 2 darker.
void colourRockTriangle(ColorTriangle &triangle);
