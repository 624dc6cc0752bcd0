#pragma once

#include "world/ColorTriangle.h"

void generateRockCrust(ColorTriangle **set, int *count);
// Sets the corner colours of one crust triangle from its corners' distances
// to the planet centre: corner 0 light, corners 1 and 2 darker.
void colourRockTriangle(ColorTriangle &triangle);
