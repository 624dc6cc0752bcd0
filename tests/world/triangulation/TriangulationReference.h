#pragma once

#include "world/triangulation/Triangulation.h"

// The triangulation's steps written out literally: every candidate scans
// every edge in order, duplicates and triangles by plain nested loops. Slow
// (half a second for 1000 points) and kept only to check the game's form.
namespace reference {

Edge *buildEdges(const Vec2 *points, Edge **edges, int n, int *count);
void removeDuplicateEdges(Edge *edges, int count);
IndexTriangle *extractTriangles(const Edge *edges, IndexTriangle **triangles, int edgeCount, int *count);

}  // namespace reference
