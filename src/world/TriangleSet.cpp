#include "world/TriangleSet.h"
void drawTriangleSets() {}
int pointInTriangle(float, float, const ColorTriangle &) { return 0; }
int findHitTriangle(float, float, const ColorTriangle *, int) { return -1; }
void blastTriangles(float, float, float, ColorTriangle *, int) {}
