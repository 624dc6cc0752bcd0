#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "world/triangulation/BoxList.h"
#include "world/triangulation/SegmentGeometry.h"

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
    // An edge from point a to point b, with box the box of the two.
    void insert(int edge, int a, int b, const SegmentGeometry &box);
    void remove(int edge);

    // Calls visit(k) once for every listed edge k that passes the cheap
    // steps of the crossing test with the segment from point `from` to point
    // `to` (its boxes overlap, no end point is shared), cells nearest `from`
    // first, until a call returns true; then returns true.
    template <class Visit>
    bool search(const SegmentGeometry &segment, int from, int to, Visit visit);

private:
    struct CellRange {
        int x0, x1, y0, y1;
        bool isLong;
    };
    // The cells a box between two points touches: the cell of a coordinate
    // is monotone in it, so the box's corner cells are the points' own.
    CellRange cellsBetween(int a, int b) const;

    int side_;                             // cells along each axis
    std::vector<int> cellX_, cellY_;       // per point: the column and row of its cell
    std::vector<BoxList> cells_;           // row by row
    BoxList long_;                         // edges whose boxes span many cells
    int maxCells_;                         // the most cells an edge is listed in
    // Per edge, set when it is listed: its cells, and its entries' places in
    // their lists, row by row (maxCells_ slots per edge).
    std::unique_ptr<CellRange[]> ranges_;
    std::unique_ptr<int[]> places_;
    std::unique_ptr<unsigned[]> seen_;     // per edge: the search that last met it
    unsigned search_ = 0;
};

// ---------------------------------------------------------------------------
// Row by row, each row from the start's column on: the start is a corner of
// the box, and an edge that rejects a candidate is usually next to it.
template <class Visit>
bool EdgeGrid::search(const SegmentGeometry &segment, int from, int to, Visit visit) {
    ++search_;
    const BoxList::Query query = BoxList::queryOf(segment);
    auto visitOnce = [&](int edge) {
        if (seen_[edge] == search_) return false;
        seen_[edge] = search_;
        return visit(edge);
    };
    const int stepX = cellX_[to] >= cellX_[from] ? 1 : -1;
    const int stepY = cellY_[to] >= cellY_[from] ? 1 : -1;
    const int endX = cellX_[to] + stepX, endY = cellY_[to] + stepY;
    for (int y = cellY_[from]; y != endY; y += stepY) {
        const BoxList *row = &cells_[size_t(y) * side_];
        for (int x = cellX_[from]; x != endX; x += stepX)
            if (row[x].forEachPossibleCrossing(query, visitOnce)) return true;
    }
    return long_.forEachPossibleCrossing(query, visitOnce);
}
