#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "world/Triangulation.h"

// The x and y ranges of a segment. Two segments whose boxes do not overlap
// fail the range tests that open the crossing test, so they cannot cross.
// A box with a NaN corner is unordered: it may meet anything.
struct EdgeBox {
    float minX, maxX, minY, maxY;
    bool unordered;
};

inline EdgeBox boxOf(const Segment &s) {
    EdgeBox box;
    box.minX = std::min(s.start.x, s.end.x);
    box.maxX = std::max(s.start.x, s.end.x);
    box.minY = std::min(s.start.y, s.end.y);
    box.maxY = std::max(s.start.y, s.end.y);
    box.unordered = std::isnan(s.start.x) || std::isnan(s.end.x) || std::isnan(s.start.y) || std::isnan(s.end.y);
    return box;
}

// The very comparisons of the crossing test's range steps, false only where
// those steps fail.
inline bool boxesOverlap(const EdgeBox &a, const EdgeBox &b) {
    if (a.unordered || b.unordered) return true;
    return a.maxX >= b.minX && a.minX <= b.maxX && a.maxY >= b.minY && a.minY <= b.maxY;
}

// A uniform grid over the points' bounding box; each edge is listed in every
// cell its box touches. The cell of a coordinate is a monotone function of
// it, so boxes that overlap share a cell: a search misses no edge whose box
// overlaps. Edges that would fill many cells, and those with unordered
// boxes, are kept in one list that every search goes through.
class EdgeGrid {
public:
    EdgeGrid(const Vec2 *points, int n);
    void insert(int edge, const EdgeBox &box);
    void remove(int edge, const EdgeBox &box);

    // Calls visit(k) once for every edge k below edgeCount whose box
    // overlaps the given one, nearest cells to `from` first, until a call
    // returns true; then returns true. `boxes` holds every edge's box.
    template <class Visit>
    bool search(const EdgeBox &box, Vec2 from, const EdgeBox *boxes, int edgeCount, Visit visit);

private:
    int cellX(float x) const;
    int cellY(float y) const;
    bool isLong(const EdgeBox &box) const;

    int side_;                             // cells along each axis
    double originX_, originY_;             // the lowest finite coordinates
    double scaleX_, scaleY_;               // cells per unit; 0 when the points have no extent
    // An edge listed in a cell, with its box at hand: most entries a search
    // meets are ruled out by the box alone.
    struct Entry {
        int edge;
        float minX, maxX, minY, maxY;
    };
    std::vector<std::vector<Entry>> cells_;  // row by row
    std::vector<int> everywhere_;          // long edges and those with a NaN corner
    std::vector<unsigned> seen_;           // per edge: the search that last met it
    unsigned search_ = 0;
};

// ---------------------------------------------------------------------------
// Cells in rings around the start cell, clipped to the box: an edge that
// rejects a candidate is usually next to the candidate's start point.
template <class Visit>
bool EdgeGrid::search(const EdgeBox &box, Vec2 from, const EdgeBox *boxes, int edgeCount, Visit visit) {
    if (box.unordered) {
        for (int k = 0; k < edgeCount; ++k)
            if (visit(k)) return true;
        return false;
    }
    ++search_;
    // Cell entries have ordered boxes, and so has the searched box here.
    auto visitCell = [&](const std::vector<Entry> &cell) {
        for (const Entry &e : cell) {
            if (!(box.maxX >= e.minX && box.minX <= e.maxX && box.maxY >= e.minY && box.minY <= e.maxY)) continue;
            if (seen_[e.edge] == search_) continue;
            seen_[e.edge] = search_;
            if (visit(e.edge)) return true;
        }
        return false;
    };
    const int x0 = cellX(box.minX), x1 = cellX(box.maxX);
    const int y0 = cellY(box.minY), y1 = cellY(box.maxY);
    const int sx = std::min(std::max(cellX(from.x), x0), x1);
    const int sy = std::min(std::max(cellY(from.y), y0), y1);
    const int rings = std::max(std::max(sx - x0, x1 - sx), std::max(sy - y0, y1 - sy));
    for (int d = 0; d <= rings; ++d) {
        for (int y = std::max(sy - d, y0); y <= std::min(sy + d, y1); ++y) {
            if (std::abs(y - sy) == d) {
                for (int x = std::max(sx - d, x0); x <= std::min(sx + d, x1); ++x)
                    if (visitCell(cells_[size_t(y) * side_ + x])) return true;
            } else {
                if (sx - d >= x0 && visitCell(cells_[size_t(y) * side_ + sx - d])) return true;
                if (d > 0 && sx + d <= x1 && visitCell(cells_[size_t(y) * side_ + sx + d])) return true;
            }
        }
    }
    for (int k : everywhere_)
        if (boxesOverlap(box, boxes[k]) && visit(k)) return true;
    return false;
}
