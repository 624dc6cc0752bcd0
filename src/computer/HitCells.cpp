#include "computer/HitCells.h"

#include <algorithm>
#include <cmath>

namespace {

// Room around each box for the rounding of the hit test, which follows the
// corners to within a few parts in 10^7 of a planet unit.
constexpr double kRoundingRoom = 0.001;

bool isRemoved(const ColorTriangle &t) {
    return t.x0 == 0 && t.y0 == 0 && t.x1 == 0 && t.y1 == 0 && t.x2 == 0 && t.y2 == 0;
}

}  // namespace

// Floor is monotone, so a point between two bounds falls in a column between
// theirs: that is what makes a box's span hold every point inside it.
int HitCells::column(double v) const {
    return int(std::floor((v + extent_) / double(kCellSize)));
}

void HitCells::span(float low, float high, int &first, int &last) const {
    first = std::max(0, column(low - double(kCellReach) - kRoundingRoom));
    last = std::min(side_ - 1, column(high + double(kCellReach) + kRoundingRoom));
}

void HitCells::build(const ColorTriangle *set, int count, float extent) {
    extent_ = extent;
    side_ = std::max(1, int(std::ceil(2 * extent_ / double(kCellSize))));
    const int cells = side_ * side_;
    start_.assign(size_t(cells) + 1, 0);

    // Two passes: count each cell's triangles, then place them in index order.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            for (int c = 0; c < cells; ++c) start_[c + 1] += start_[c];
            items_.resize(size_t(start_[cells]));
            fill_.assign(start_.begin(), start_.end() - 1);
        }
        for (int i = 0; i < count; ++i) {
            const ColorTriangle &t = set[i];
            if (isRemoved(t)) continue;  // never hit again
            int x0, x1, y0, y1;
            span(std::min({t.x0, t.x1, t.x2}), std::max({t.x0, t.x1, t.x2}), x0, x1);
            span(std::min({t.y0, t.y1, t.y2}), std::max({t.y0, t.y1, t.y2}), y0, y1);
            for (int cy = y0; cy <= y1; ++cy)
                for (int cx = x0; cx <= x1; ++cx) {
                    const int cell = cy * side_ + cx;
                    if (pass == 0)
                        ++start_[cell + 1];
                    else
                        items_[size_t(fill_[cell]++)] = i;
                }
        }
    }
    largest_ = 0;
    for (int c = 0; c < cells; ++c) largest_ = std::max(largest_, size(c));
}

int HitCells::cellAt(float x, float y) const {
    if (!(std::fabs(double(x)) < extent_ && std::fabs(double(y)) < extent_)) return -1;
    const int cx = column(x), cy = column(y);
    if (cx < 0 || cy < 0 || cx >= side_ || cy >= side_) return -1;
    return cy * side_ + cx;
}
