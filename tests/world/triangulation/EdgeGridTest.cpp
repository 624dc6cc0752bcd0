/*
 * Checks EdgeGrid against a brute-force model while edges come and go. For each family of points,
 * a seeded run inserts and removes edges in the grid and in a plain map side by side, and every
 * twenty changes random queries are put to both. The grid's visits must equal the model's, which
 * applies boxesOverlap and shareEndPoint to every listed edge. The families go from ordinary
 * spreads to infinite, NaN, coincident and extreme coordinates, where working out cells is
 * hardest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "world/triangulation/EdgeGrid.h"
#include "world/triangulation/SegmentGeometry.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// What the model remembers of one listed edge. The box kept here is the very one handed to the
// grid, so a disagreement can't come from computing the geometry twice.
struct Listed {
    int a, b;  // its end points
    SegmentGeometry box;
};

// The grid's promise, by brute force: every listed edge whose box overlaps
// the query's and that shares no end point with it.
std::set<int> modelVisits(const std::map<int, Listed> &listed, const SegmentGeometry &query) {
    std::set<int> visits;
    for (const auto &[edge, entry] : listed)
        if (boxesOverlap(query, entry.box) && !shareEndPoint(query, entry.box)) visits.insert(edge);
    return visits;
}

// One NaN coordinate is enough to bar a point from being an edge's or a query's end. It still goes
// to the grid's constructor.
bool hasNaN(Vec2 p) {
    return std::isnan(p.x) || std::isnan(p.y);
}

SegmentGeometry between(const std::vector<Vec2> &points, int a, int b) {
    return geometryBetween(points[a], points[b], a, b, false);
}

float uniform(std::mt19937 &random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

struct GridCase {
    const char *what;
    int points;
    std::function<Vec2(std::mt19937 &)> point;
};

// Random edges are listed and taken out again, some put back with other
// ends, as the triangulation does; after every few changes, searches from
// random points to random points visit exactly what the model says, each
// once, and a visitor that says stop is obeyed.
TEST(EdgeGridTest, ASearchVisitsEveryListedEdgeWhoseBoxOverlapsAndNoOther) {
    const GridCase cases[] = {
        {"spread points", 200, [](std::mt19937 &r) { return Vec2{uniform(r, -1, 1), uniform(r, -1, 1)}; }},
        {"a thousand points: finer cells, and long edges in the long list", 1000,
         [](std::mt19937 &r) { return Vec2{uniform(r, -1, 1), uniform(r, -1, 1)}; }},
        {"some infinite coordinates", 120,
         [](std::mt19937 &r) {
             static const float odd[] = {kInf, -kInf};
             Vec2 p{uniform(r, 0, 4), uniform(r, 0, 4)};
             // Half of the points stay finite: picks 0 and 1 make x infinite, 2 makes y infinite,
             // 3 both, and 4 to 7 change nothing.
             const int pick = int(r() % 8);
             if (pick < 2) p.x = odd[pick];
             if (pick == 2) p.y = odd[r() % 2];
             if (pick == 3) p = {odd[r() % 2], odd[r() % 2]};
             return p;
         }},
        {"NaN coordinates among the points, which no edge ends at", 120,
         [](std::mt19937 &r) {
             Vec2 p{uniform(r, 0, 4), uniform(r, 0, 4)};
             const int pick = int(r() % 6);
             if (pick == 0) p.x = NAN;
             if (pick == 1) p.y = NAN;
             return p;
         }},
        {"only infinite coordinates: no finite extent", 40,
         [](std::mt19937 &r) { return Vec2{r() % 2 ? kInf : -kInf, r() % 2 ? kInf : -kInf}; }},
        {"every point at one position: a grid of no size", 40, [](std::mt19937 &) { return Vec2{0.5f, 0.5f}; }},
        {"points on a vertical line: no width", 80, [](std::mt19937 &r) { return Vec2{0.25f, uniform(r, -1, 1)}; }},
        {"an extent of one denormal step", 60,
         [](std::mt19937 &r) { return Vec2{r() % 2 ? 0.0f : 1e-45f, r() % 2 ? 0.0f : 1e-45f}; }},
        {"an extent near the largest float", 60,
         [](std::mt19937 &r) { return Vec2{uniform(r, -3e38f, 3e38f), uniform(r, -3e38f, 3e38f)}; }},
    };
    // Each family gets 600 / 20 = 30 checks of 20 searches. An edge goes in about twice as often
    // as one comes out, so the list grows to roughly 200 edges by the end.
    constexpr int kChanges = 600;
    constexpr int kChangesPerCheck = 20;
    constexpr int kSearchesPerCheck = 20;

    // One generator serves all the families in turn, so a change to the draws of one also changes
    // the cases of those after it.
    std::mt19937 random(20261217);
    for (const GridCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Vec2> points(size_t(c.points));
        for (Vec2 &p : points) p = c.point(random);
        std::vector<int> usable;  // the points without NaN, which edges may end at
        for (int k = 0; k < c.points; ++k)
            if (!hasNaN(points[k])) usable.push_back(k);
        // randomPair redraws until its two indices differ, which would never end with a single
        // usable point.
        ASSERT_GE(usable.size(), 2u);
        // The indices differ but the positions may not: in the one-position family every edge and
        // query has no length.
        auto randomPair = [&](int &a, int &b) {
            a = usable[random() % usable.size()];
            do b = usable[random() % usable.size()];
            while (b == a);
        };

        EdgeGrid grid(points.data(), c.points);
        std::map<int, Listed> listed;
        std::vector<int> taken;  // edges taken out, to be listed again
        int nextEdge = 0;
        for (int change = 1; change <= kChanges; ++change) {
            if (!listed.empty() && random() % 3 == 0) {
                auto it = std::next(listed.begin(), long(random() % listed.size()));
                grid.remove(it->first);
                // The id is saved before the erase, which invalidates the iterator it is read
                // from.
                taken.push_back(it->first);
                listed.erase(it);
            } else {
                int edge = nextEdge;
                // Half the time a removed id comes back, usually with new ends, so anything the
                // grid still held from its earlier listing would show as a wrong visit.
                if (!taken.empty() && random() % 2 == 0) {
                    edge = taken.back();
                    taken.pop_back();
                } else {
                    ++nextEdge;
                }
                int a, b;
                randomPair(a, b);
                listed[edge] = Listed{a, b, between(points, a, b)};
                grid.insert(edge, a, b, listed[edge].box);
            }
            if (change % kChangesPerCheck != 0) continue;

            for (int s = 0; s < kSearchesPerCheck; ++s) {
                int from, to;
                randomPair(from, to);
                const SegmentGeometry query = between(points, from, to);
                const std::set<int> expected = modelVisits(listed, query);
                // A multiset keeps repeats, so an edge visited twice, say from two cells it lies
                // in, fails the comparison even though the set of edges is right.
                std::multiset<int> visited;
                EXPECT_FALSE(grid.search(query, from, to, [&](int edge) {
                    visited.insert(edge);
                    return false;
                }));
                ASSERT_EQ(visited, std::multiset<int>(expected.begin(), expected.end()))
                    << "change " << change << ", search from " << from << " to " << to;

                int calls = 0;
                // The same query again, stopping at once: search returns true exactly when there
                // was something to visit, and makes no second call after the visitor accepts.
                EXPECT_EQ(grid.search(query, from, to, [&](int) { return ++calls == 1; }), !expected.empty());
                EXPECT_EQ(calls, expected.empty() ? 0 : 1);
            }
        }
    }
}

}  // namespace
