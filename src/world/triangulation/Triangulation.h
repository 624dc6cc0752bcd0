#pragma once

#include "world/Vec2.h"

struct Edge {
    int p0, p1;  // point indices; both -1 once removed
};

struct IndexTriangle {
    int p0, p1, p2;
};

struct Segment {
    Vec2 start;
    Vec2 end;
    float lengthSq;
};

constexpr int kMaxEdges = 5000;
constexpr int kMaxTriangles = 5000;

void setMaxEdgeLength(float length);
Vec2 lineIntersection(const Segment &a, const Segment &b);
int segmentsCross(const Segment &a, const Segment &b);
Edge *buildEdges(const Vec2 *points, Edge **edges, int n, int *count);
void removeDuplicateEdges(Edge *edges, int count);
// The edges as buildEdges and removeDuplicateEdges leave them: removed ones
// with p0 = -1, the others between two different points of index 0 or more.
IndexTriangle *extractTriangles(const Edge *edges, IndexTriangle **triangles, int edgeCount, int *count);
// 3 to 1000 points; otherwise count 0 and *triangles untouched. The caller frees the result.
IndexTriangle *triangulate(const Vec2 *points, IndexTriangle **triangles, int n, int *count);
