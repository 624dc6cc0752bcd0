#pragma once

#include "shell/ExactArithmetic.h"

// A point or vector in planet coordinates: the planet centre is the origin,
// angle 0 points up (+y) and angles grow clockwise: (r sin a, r cos a).
struct Vec2 {
    float x;
    float y;
};
