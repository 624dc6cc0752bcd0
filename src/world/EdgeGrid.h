#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "world/SegmentGeometry.h"

// A uniform grid over the points' bounding box; each edge is listed in every
// cell its box touches, and remembers where in each, so that taking it out
// is a step per cell. The cell of a coordinate is a monotone function of
// it, so boxes that overlap share a cell: a search misses no edge whose box
// overlaps. Edges that would fill many cells are kept in one list that every
// search goes through. Boxes without NaN only: a segment with a NaN
// coordinate crosses nothing, so it is never listed or searched for.
class EdgeGrid {
public:
    EdgeGrid(const Vec2 *points, int n);
    void insert(int edge, const SegmentGeometry &box);
    void remove(int edge);

    // Calls visit(k) once for every listed edge k whose box overlaps the
    // given one, nearest cells to `from` first, until a call returns true;
    // then returns true.
    template <class Visit>
    bool search(const SegmentGeometry &box, Vec2 from, Visit visit);

private:
    int cellX(float x) const;
    int cellY(float y) const;
    struct CellRange {
        int x0, x1, y0, y1;
        bool isLong;
    };
    CellRange cellsOf(const SegmentGeometry &box) const;

    int side_;                             // cells along each axis
    double originX_, originY_;             // the lowest finite coordinates
    double scaleX_, scaleY_;               // cells per unit; 0 when the points have no extent
    // An edge listed in a cell, with its box at hand: most entries a search
    // meets are ruled out by the box alone.
    struct Entry {
        int edge;
        float minX, maxX, minY, maxY;
        bool overlaps(const SegmentGeometry &box) const {
            return box.maxX >= minX && box.minX <= maxX && box.maxY >= minY && box.minY <= maxY;
        }
    };
    static Entry entryOf(int edge, const SegmentGeometry &box) {
        return Entry{edge, box.minX, box.maxX, box.minY, box.maxY};
    }
    // Where an edge's entry for cell (x, y) is kept among its places.
    int placeIndex(int edge, int x, int y) const;
    void drop(std::vector<Entry> &list, int place, int x, int y);

    std::vector<std::vector<Entry>> cells_;  // row by row
    std::vector<Entry> long_;              // edges whose boxes span many cells
    int maxCells_;                         // the most cells an edge is listed in
    // Per edge, set when it is listed: its cells, and its entries' places in
    // their lists (maxCells_ of them per edge).
    std::unique_ptr<CellRange[]> ranges_;
    std::unique_ptr<int[]> places_;
    std::unique_ptr<unsigned[]> seen_;     // per edge: the search that last met it
    unsigned search_ = 0;
};

// ---------------------------------------------------------------------------
// Cells in rings around the start cell, clipped to the box: an edge that
// rejects a candidate is usually next to the candidate's start point.
template <class Visit>
bool EdgeGrid::search(const SegmentGeometry &box, Vec2 from, Visit visit) {
    ++search_;
    auto visitCell = [&](const std::vector<Entry> &cell) {
        for (const Entry &e : cell) {
            if (!e.overlaps(box)) continue;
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
    for (const Entry &e : long_)
        if (e.overlaps(box) && visit(e.edge)) return true;
    return false;
}
