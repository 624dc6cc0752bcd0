#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "world/triangulation/BoxList.h"
#include "world/triangulation/SegmentGeometry.h"

namespace {

// A segment's box and the ids of its ends; ids 0 and 1 are the queries' own.
SegmentGeometry boxOf(float minX, float maxX, float minY, float maxY, int start = 0, int end = 1) {
    SegmentGeometry g{};
    g.minX = minX;
    g.maxX = maxX;
    g.minY = minY;
    g.maxY = maxY;
    g.start = start;
    g.end = end;
    return g;
}

std::set<int> visited(const BoxList &list, const SegmentGeometry &query) {
    std::set<int> edges;
    list.forEachPossibleCrossing(BoxList::queryOf(query), [&](int edge) {
        EXPECT_TRUE(edges.insert(edge).second) << "edge " << edge << " visited twice";
        return false;
    });
    return edges;
}

// Adds and removes in a seeded order, as the grid does, and after every step
// compares what a search visits with the crossing test's own cheap steps over
// the edges still listed: a wrong place kept for a moved entry removes the
// wrong edge, and a stale lane left behind by a removal is visited.
TEST(BoxListTest, VisitsExactlyTheListedEdgesThatPassTheCheapStepsThroughAddsAndRemoves) {
    constexpr int kEdges = 40;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::vector<SegmentGeometry> boxes(kEdges);
    for (int k = 0; k < kEdges; ++k) {
        const float x0 = coordinate(random), x1 = coordinate(random), y0 = coordinate(random), y1 = coordinate(random);
        // Every fifth edge shares one of the queries' ends, in turn each end
        // at each of its own.
        const int shared = k % 5 == 0 ? k / 5 % 2 : 2 + k;
        const bool atStart = k / 10 % 2 == 0;
        boxes[k] = boxOf(std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1),
                         atStart ? shared : 100 + k, atStart ? 100 + k : shared);
    }
    const SegmentGeometry queries[] = {
        boxOf(-0.2f, 0.3f, -0.1f, 0.4f),
        boxOf(0.5f, 0.5f, -1, 1),                         // a vertical segment's box
        boxOf(-INFINITY, INFINITY, -INFINITY, INFINITY),  // the whole plane, still not the empty lanes
        boxOf(2, 3, 2, 3),                                // nothing
    };
    BoxList list;
    std::vector<int> places(kEdges, -1);  // one slot per edge
    std::vector<bool> listed(kEdges, false);
    for (int step = 0; step < 400; ++step) {
        const int edge = int(random() % kEdges);
        if (listed[edge]) {
            list.remove(places[edge], places.data());
        } else {
            list.add(edge, edge, boxes[edge], places.data());
        }
        listed[edge] = !listed[edge];
        for (const SegmentGeometry &query : queries) {
            std::set<int> expected;
            for (int k = 0; k < kEdges; ++k)
                if (listed[k] && boxesOverlap(query, boxes[k]) && !shareEndPoint(query, boxes[k])) expected.insert(k);
            ASSERT_EQ(visited(list, query), expected) << "after step " << step;
        }
    }
}

// A search stops at the first edge the visitor accepts.
TEST(BoxListTest, StopsWhenTheVisitorSaysSo) {
    BoxList list;
    std::vector<int> places(6);
    for (int edge = 0; edge < 6; ++edge) list.add(edge, edge, boxOf(0, 1, 0, 1, 2 + edge, 10 + edge), places.data());
    int calls = 0;
    EXPECT_TRUE(list.forEachPossibleCrossing(BoxList::queryOf(boxOf(0, 1, 0, 1)), [&](int) { return ++calls == 5; }));
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(list.forEachPossibleCrossing(BoxList::queryOf(boxOf(0, 1, 0, 1)), [](int) { return false; }));
}

}  // namespace
