#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TriangulationCases.h"
#include "world/triangulation/SegmentGeometry.h"
#include "world/triangulation/Triangulation.h"

namespace {

bool hasNaN(Vec2 p) { return std::isnan(p.x) || std::isnan(p.y); }
bool samePosition(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

Segment segmentBetween(Vec2 a, Vec2 b) { return Segment{a, b, 0}; }

// The triangulation leaves out every segment with a NaN coordinate, as one
// that can cross nothing: the meeting point comes out NaN and fails both
// in-between tests, wherever the NaN is.
TEST(SegmentGeometryTest, ASegmentWithANaNCoordinateCrossesNothing) {
    const Segment a = segmentBetween({-1, 0}, {1, 0});
    const Segment b = segmentBetween({0, -1}, {0, 1});
    ASSERT_EQ(segmentsCross(a, b), 1);
    for (int coordinate = 0; coordinate < 8; ++coordinate) {
        Segment s[2] = {a, b};
        Vec2 &end = coordinate % 4 < 2 ? s[coordinate / 4].start : s[coordinate / 4].end;
        (coordinate % 2 == 0 ? end.x : end.y) = NAN;
        EXPECT_EQ(segmentsCross(s[0], s[1]), 0) << "NaN in coordinate " << coordinate;
        EXPECT_EQ(segmentsCross(s[1], s[0]), 0) << "NaN in coordinate " << coordinate << ", reversed";
    }
}

// The cached form of the crossing test, used once the box and shared end
// point steps have passed, answers as segmentsCross does: on every pair of
// segments between the points of every awkward family, both ways round.
TEST(SegmentGeometryTest, TheCachedCrossingTestAgreesWithSegmentsCross) {
    int compared = 0, crossings = 0;
    for (int family = 0; family < int(PointFamily::kCount); ++family) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            const std::vector<uint8_t> bytes = encodeFamilyCase(PointFamily(family), 12, false, seed);
            const std::vector<Vec2> p = decodeTriangulationCase(bytes.data(), bytes.size()).points;
            const int n = int(p.size());
            for (int a0 = 0; a0 < n; ++a0) {
                for (int a1 = 0; a1 < n; ++a1) {
                    for (int b0 = 0; b0 < n; ++b0) {
                        for (int b1 = 0; b1 < n; ++b1) {
                            const Vec2 ends[4] = {p[a0], p[a1], p[b0], p[b1]};
                            if (hasNaN(ends[0]) || hasNaN(ends[1]) || hasNaN(ends[2]) || hasNaN(ends[3])) continue;
                            if (samePosition(ends[0], ends[2]) || samePosition(ends[0], ends[3]) ||
                                samePosition(ends[1], ends[2]) || samePosition(ends[1], ends[3]))
                                continue;
                            const SegmentGeometry a = geometryBetween(ends[0], ends[1], 0, 1, false);
                            const SegmentGeometry b = geometryBetween(ends[2], ends[3], 2, 3, false);
                            if (!boxesOverlap(a, b)) continue;
                            const int expected = segmentsCross(segmentBetween(ends[0], ends[1]), segmentBetween(ends[2], ends[3]));
                            ASSERT_EQ(int(crossesApart(a, b)), expected)
                                << "family " << family << ", seed " << seed << ", points " << a0 << "-" << a1 << " and " << b0
                                << "-" << b1;
                            ++compared;
                            crossings += expected;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 100000);
    EXPECT_GT(crossings, 10000);
}

}  // namespace
