#pragma once

#include <vector>

#include "world/ColorTriangle.h"

// A square grid laid over a triangle set, listing for each cell, in index
// order, every triangle whose bounding box comes within kCellReach of the
// cell. A shell that starts its step inside a cell and moves less than
// kCellReach along each axis can only end up in one of that cell's triangles,
// so findHitTriangle over the cell's list finds what it finds over the whole
// set, down to the lowest index where triangles overlap. This is only a
// shorter list of the same triangles: the hit test itself is the game's.
class HitCells {
public:
    // Indexes the set over the square [-extent, extent]^2. Allocates only when
    // the lists need more room than at the last build.
    void build(const ColorTriangle *set, int count, float extent);

    // The cell a finite point lies in, or -1 outside the grid.
    int cellAt(float x, float y) const;
    const int *begin(int cell) const { return items_.data() + start_[cell]; }
    int size(int cell) const { return start_[cell + 1] - start_[cell]; }
    int largestCell() const { return largest_; }

private:
    // The cells a box spans, clamped to the grid.
    void span(float low, float high, int &first, int &last) const;
    int column(double v) const;

    double extent_ = 0;
    int side_ = 0;              // cells along each axis
    int largest_ = 0;           // triangles in the fullest cell
    std::vector<int> start_;    // side x side + 1 offsets into items_
    std::vector<int> items_;    // triangle indices, ascending within each cell
    std::vector<int> fill_;     // build's running offsets
};

// The grid's cell, in planet units: a few times a step's length, small beside the crust.
constexpr float kCellSize = 0.04f;
// The reach of a cell's list beyond its edges, in planet units. A shell moves
// at most about 0.014 per frame (launch 0.011, gaining speed only by falling
// to the ocean at 0.84); a step faster than kCellReach along an axis is tested
// against the whole set instead.
constexpr float kCellReach = 0.03f;
