#include "world/triangulation/EdgeGrid.h"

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
// the last; NaN goes to the first. Every step is monotone.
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
    const double originX = lowX <= highX ? lowX : 0;
    const double originY = lowY <= highY ? lowY : 0;
    double scaleX = highX > lowX ? side_ / (highX - lowX) : 0;
    double scaleY = highY > lowY ? side_ / (highY - lowY) : 0;
    // A scale that overflows would make inf - inf; one cell is still sound.
    if (!std::isfinite(scaleX)) scaleX = 0;
    if (!std::isfinite(scaleY)) scaleY = 0;
    // A point with a NaN coordinate gets a cell too, but no edge at it is
    // ever listed or searched for.
    cellX_.resize(n);
    cellY_.resize(n);
    for (int i = 0; i < n; ++i) {
        cellX_[i] = cellOf(points[i].x, originX, scaleX, side_);
        cellY_[i] = cellOf(points[i].y, originY, scaleY, side_);
    }
    cells_.resize(size_t(side_) * side_);
    for (BoxList &cell : cells_) cell.reserve(kCellCapacity);
    // Left uncleared: an edge's mark is set when it is first listed.
    seen_.reset(new unsigned[kMaxEdges]);
    maxCells_ = std::max(1, kLongEdgeHalfRows * side_ / 2);
    ranges_.reset(new CellRange[kMaxEdges]);
    places_.reset(new int[size_t(kMaxEdges) * maxCells_]);
}

// ---------------------------------------------------------------------------
EdgeGrid::CellRange EdgeGrid::cellsBetween(int a, int b) const {
    CellRange r{std::min(cellX_[a], cellX_[b]), std::max(cellX_[a], cellX_[b]), std::min(cellY_[a], cellY_[b]),
                std::max(cellY_[a], cellY_[b]), false};
    r.isLong = 2 * long(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kLongEdgeHalfRows * side_;
    return r;
}

// ---------------------------------------------------------------------------
// A long edge has one entry, in the long list; the others one per cell, row
// by row, and their places in the same order.
void EdgeGrid::insert(int edge, int a, int b, const SegmentGeometry &box) {
    seen_[edge] = search_;
    const CellRange r = cellsBetween(a, b);
    ranges_[edge] = r;
    int slot = edge * maxCells_;
    if (r.isLong) {
        long_.add(edge, slot, box, places_.get());
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) cells_[size_t(y) * side_ + x].add(edge, slot++, box, places_.get());
}

// ---------------------------------------------------------------------------
void EdgeGrid::remove(int edge) {
    const CellRange &r = ranges_[edge];
    int slot = edge * maxCells_;
    if (r.isLong) {
        long_.remove(places_[slot], places_.get());
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) cells_[size_t(y) * side_ + x].remove(places_[slot++], places_.get());
}
