#pragma once

#include "world/Vec2.h"

struct Star {
    Vec2 position;
    float red, green, blue;  // one grey level
};

void generateStars(Star **stars, int *count);
void drawSky();  // stars, then the glow ring
