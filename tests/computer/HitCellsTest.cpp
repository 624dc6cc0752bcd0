#include <cmath>
#include <vector>

#include "ComputerFixture.h"
#include "computer/HitCells.h"
#include "world/TriangleSet.h"

namespace {

// The cell a shell starts its step in must list whatever triangle the whole
// set reports at the point the step reaches, the same lowest index included:
// for points all over the crust and the trees, and for the triangles' own
// corners, where a point is inside or outside by the corner order alone.
class HitCellsTest : public ComputerTest {
protected:
    // The index findHitTriangle gives on the cell's list, as an index of the whole set.
    static int hitThroughCell(const HitCells &cells, int cell, float x, float y, const ColorTriangle *set) {
        if (cell < 0) return -1;
        std::vector<ColorTriangle> listed;
        for (int i = 0; i < cells.size(cell); ++i) listed.push_back(set[cells.begin(cell)[i]]);
        const int hit = findHitTriangle(x, y, listed.data(), int(listed.size()));
        return hit < 0 ? -1 : cells.begin(cell)[hit];
    }

    // Checks the point (x, y) as the end of steps that began up to a cell's reach away.
    void checkPoint(const HitCells &cells, const ColorTriangle *set, int count, float x, float y, Random &random) {
        const int whole = findHitTriangle(x, y, set, count);
        for (int k = 0; k < 3; ++k) {
            const float dx = float((randomDraw(random) - 0.5) * 2 * 0.999 * kCellReach);
            const float dy = float((randomDraw(random) - 0.5) * 2 * 0.999 * kCellReach);
            const int cell = cells.cellAt(float(double(x) - dx), float(double(y) - dy));
            ASSERT_EQ(hitThroughCell(cells, cell, x, y, set), whole) << "at (" << x << ", " << y << ")";
            if (whole >= 0) ++hits;
        }
    }

    static double randomDraw(Random &random) { return nextRandom(random) / double(kRandomMax); }

    int hits = 0;
};

TEST_F(HitCellsTest, CellListsFindWhatTheWholeSetFinds) {
    makeWorld(3);
    for (bool rocks : {true, false}) {
        const ColorTriangle *set = rocks ? world.rockTriangles : world.treeTriangles;
        const int count = rocks ? world.rockTriangleCount : world.treeTriangleCount;
        HitCells cells;
        cells.build(set, count, 1.3f);
        Random random;
        seedRandom(random, 99);
        hits = 0;
        for (int i = 0; i < 20000; ++i) {
            const double r = 0.8 + 0.35 * randomDraw(random), a = 6.2831853 * randomDraw(random);
            checkPoint(cells, set, count, float(r * std::sin(a)), float(r * std::cos(a)), random);
        }
        for (int i = 0; i < count; ++i) {
            const ColorTriangle &t = set[i];
            checkPoint(cells, set, count, t.x0, t.y0, random);
            checkPoint(cells, set, count, t.x1, t.y1, random);
            checkPoint(cells, set, count, t.x2, t.y2, random);
        }
        EXPECT_GT(hits, 1000) << (rocks ? "rocks" : "trees");  // the points do reach the triangles
    }
}

// Outside the grid no triangle is near; a removed triangle is listed nowhere.
TEST_F(HitCellsTest, OutsideTheGridAndRemovedTrianglesListNothing) {
    std::vector<ColorTriangle> set(2, ColorTriangle{});  // the first removed: all corners at the origin
    set[1].x0 = 0.5f;
    set[1].y0 = 0.5f;
    set[1].x1 = 0.52f;
    set[1].y1 = 0.5f;
    set[1].x2 = 0.5f;
    set[1].y2 = 0.52f;
    HitCells cells;
    cells.build(set.data(), 2, 0.6f);
    EXPECT_EQ(cells.cellAt(0.7f, 0), -1);
    EXPECT_EQ(cells.cellAt(0, -0.61f), -1);
    EXPECT_EQ(cells.size(cells.cellAt(0, 0)), 0);
    const int near = cells.cellAt(0.51f, 0.51f);
    ASSERT_EQ(cells.size(near), 1);
    EXPECT_EQ(cells.begin(near)[0], 1);
    EXPECT_EQ(cells.largestCell(), 1);
}

}  // namespace
