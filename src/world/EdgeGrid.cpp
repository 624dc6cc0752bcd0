#include "world/EdgeGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// About four points per cell: finer cells list long edges many times over,
// which costs more than it saves.
constexpr int kPointsPerCell = 4;
constexpr int kMaxSide = 48;
// An edge whose box fills more than one and a half rows' worth of cells is
// cheaper to test on every search than to list and meet cell by cell.
constexpr int kLongEdgeHalfRows = 3;
// Room in each cell from the start: most never need more.
constexpr int kCellCapacity = 32;

// Below the grid (and -inf) goes to the first cell, above it (and +inf) to
// the last. Every step is monotone; NaN never gets here.
int cellOf(float v, double origin, double scale, int side) {
    const double c = (double(v) - origin) * scale;
    if (!(c >= 0)) return 0;
    if (c >= side - 1) return side - 1;
    return int(c);
}

}  // namespace

// ---------------------------------------------------------------------------
EdgeGrid::EdgeGrid(const Vec2 *points, int n) {
    double lowX = INFINITY, highX = -INFINITY, lowY = INFINITY, highY = -INFINITY;
    for (int i = 0; i < n; ++i) {
        if (std::isfinite(points[i].x)) {
            lowX = std::min(lowX, double(points[i].x));
            highX = std::max(highX, double(points[i].x));
        }
        if (std::isfinite(points[i].y)) {
            lowY = std::min(lowY, double(points[i].y));
            highY = std::max(highY, double(points[i].y));
        }
    }
    side_ = std::max(1, std::min(kMaxSide, int(std::sqrt(double(n) / kPointsPerCell))));
    originX_ = lowX <= highX ? lowX : 0;
    originY_ = lowY <= highY ? lowY : 0;
    scaleX_ = highX > lowX ? side_ / (highX - lowX) : 0;
    scaleY_ = highY > lowY ? side_ / (highY - lowY) : 0;
    // A scale that overflows would make inf - inf; one cell is still sound.
    if (!std::isfinite(scaleX_)) scaleX_ = 0;
    if (!std::isfinite(scaleY_)) scaleY_ = 0;
    cells_.resize(size_t(side_) * side_);
    for (std::vector<Entry> &cell : cells_) cell.reserve(kCellCapacity);
    // Left uncleared: an edge's mark is set when it is first listed.
    seen_.reset(new unsigned[kMaxEdges]);
    maxCells_ = std::max(1, kLongEdgeHalfRows * side_ / 2);
    ranges_.reset(new CellRange[kMaxEdges]);
    places_.reset(new int[size_t(kMaxEdges) * maxCells_]);
}

int EdgeGrid::cellX(float x) const { return cellOf(x, originX_, scaleX_, side_); }
int EdgeGrid::cellY(float y) const { return cellOf(y, originY_, scaleY_, side_); }

// ---------------------------------------------------------------------------
EdgeGrid::CellRange EdgeGrid::cellsOf(const SegmentGeometry &box) const {
    CellRange r{cellX(box.minX), cellX(box.maxX), cellY(box.minY), cellY(box.maxY), false};
    r.isLong = 2 * long(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kLongEdgeHalfRows * side_;
    return r;
}

// ---------------------------------------------------------------------------
// A long edge has one place, in the long list; the others one per cell, row
// by row.
int EdgeGrid::placeIndex(int edge, int x, int y) const {
    const CellRange &r = ranges_[edge];
    const int inRange = r.isLong ? 0 : (y - r.y0) * (r.x1 - r.x0 + 1) + (x - r.x0);
    return edge * maxCells_ + inRange;
}

// ---------------------------------------------------------------------------
void EdgeGrid::insert(int edge, const SegmentGeometry &box) {
    seen_[edge] = search_;
    const CellRange r = cellsOf(box);
    ranges_[edge] = r;
    if (r.isLong) {
        places_[placeIndex(edge, 0, 0)] = int(long_.size());
        long_.push_back(entryOf(edge, box));
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y) {
        for (int x = r.x0; x <= r.x1; ++x) {
            std::vector<Entry> &cell = cells_[size_t(y) * side_ + x];
            places_[placeIndex(edge, x, y)] = int(cell.size());
            cell.push_back(entryOf(edge, box));
        }
    }
}

// ---------------------------------------------------------------------------
void EdgeGrid::remove(int edge) {
    const CellRange &r = ranges_[edge];
    if (r.isLong) {
        drop(long_, places_[placeIndex(edge, 0, 0)], 0, 0);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) drop(cells_[size_t(y) * side_ + x], places_[placeIndex(edge, x, y)], x, y);
}

// The list's last entry takes the gap: order within a list does not matter.
void EdgeGrid::drop(std::vector<Entry> &list, int place, int x, int y) {
    const Entry last = list.back();
    list[place] = last;
    places_[placeIndex(last.edge, x, y)] = place;
    list.pop_back();
}
