#pragma once

#include <vector>

#include "world/triangulation/Triangulation.h"

// For every point, the edges that end at it, in array order; removed edges
// are left out, and an edge from a point to itself is listed there once.
class EdgesAtPoints {
public:
    EdgesAtPoints(const Edge *edges, int edgeCount);
    // False when some point index is negative or too large to list by index.
    bool valid() const { return valid_; }

    struct Range {
        const int *first, *last;
        const int *begin() const { return first; }
        const int *end() const { return last; }
    };
    Range edgesAt(int point) const;

private:
    bool valid_ = true;
    std::vector<int> start_;  // per point: where its edges begin in list_; one more at the end
    std::vector<int> list_;   // edge indices, grouped by point
};
