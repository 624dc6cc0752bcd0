#pragma once

#include "world/ColorTriangle.h"

// Sends each triangle's corners, colour then vertex, into the caller's
// glBegin(GL_TRIANGLES).
void sendColorTriangles(const ColorTriangle *set, int count);

// Draws the world's tree set, then its rock set, in one GL_TRIANGLES batch.
void drawTriangleSets();

// 1 when (x, y) lies in the triangle: edges count as inside for clockwise
// corners, outside for counter-clockwise ones; two equal corners never hit.
int pointInTriangle(float x, float y, const ColorTriangle &triangle);

// Index of the first triangle of the set containing (x, y), or -1.
int findHitTriangle(float x, float y, const ColorTriangle *set, int count);

// Removes triangles wholly inside the blast and darkens the highest-numbered
// inside corner of those partly inside.
void blastTriangles(float x, float y, float radius, ColorTriangle *set, int count);
