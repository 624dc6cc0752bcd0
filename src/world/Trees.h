#pragma once

#include "world/ColorTriangle.h"
#include "world/Vec2.h"

void generateTrees(ColorTriangle **set, int *count);
// Writes one tree's five triangles at *used and advances it; 0 when full.
int addTree(ColorTriangle *set, Vec2 base, Vec2 top, int *used, int capacity);
