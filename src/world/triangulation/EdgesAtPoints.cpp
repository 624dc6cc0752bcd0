#include "world/triangulation/EdgesAtPoints.h"

#include <algorithm>

namespace {

// Far above any point count the triangulation takes; beyond it the lists
// would cost more than the edges are worth.
constexpr int kMaxListedPoint = 1 << 16;

}  // namespace

// ---------------------------------------------------------------------------
EdgesAtPoints::EdgesAtPoints(const Edge *edges, int edgeCount) {
    int highest = -1;
    for (int k = 0; k < edgeCount; ++k) {
        if (edges[k].p0 == -1) continue;
        if (edges[k].p0 < 0 || edges[k].p1 < 0 || edges[k].p0 >= kMaxListedPoint || edges[k].p1 >= kMaxListedPoint) {
            valid_ = false;
            return;
        }
        highest = std::max(highest, std::max(edges[k].p0, edges[k].p1));
    }
    // Count, then place: the lists come out in array order.
    start_.assign(size_t(highest) + 2, 0);
    for (int k = 0; k < edgeCount; ++k) {
        if (edges[k].p0 == -1) continue;
        start_[edges[k].p0 + 1] += 1;
        if (edges[k].p1 != edges[k].p0) start_[edges[k].p1 + 1] += 1;
    }
    for (size_t p = 1; p < start_.size(); ++p) start_[p] += start_[p - 1];
    list_.resize(start_.back());
    std::vector<int> next(start_.begin(), start_.end() - 1);
    for (int k = 0; k < edgeCount; ++k) {
        if (edges[k].p0 == -1) continue;
        list_[next[edges[k].p0]++] = k;
        if (edges[k].p1 != edges[k].p0) list_[next[edges[k].p1]++] = k;
    }
}

// ---------------------------------------------------------------------------
EdgesAtPoints::Range EdgesAtPoints::edgesAt(int point) const {
    if (point < 0 || point + 1 >= int(start_.size())) return Range{nullptr, nullptr};
    return Range{list_.data() + start_[point], list_.data() + start_[point + 1]};
}
