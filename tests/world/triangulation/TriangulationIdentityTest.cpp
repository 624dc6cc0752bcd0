// The game's triangulation against the literal one: the same edges before
// and after duplicate removal, the same triangles in the same order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TriangulationCases.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/RockCrust.h"
#include "world/triangulation/Triangulation.h"

namespace {

constexpr int kCrustTriangulated = 200;
// The literal form runs ten times slower in the unoptimised sanitizer build,
// where a sample of the large cases is enough to catch memory faults; the
// optimised build checks them all.
#ifdef NDEBUG
constexpr bool kAllLargeCases = true;
#else
constexpr bool kAllLargeCases = false;
#endif

class TriangulationIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { world.maxEdgeLengthSq = 0; }
    void TearDown() override { world.maxEdgeLengthSq = 0; }
};

std::vector<Vec2> crustPoints(uint64_t seed, int n) {
    std::vector<Vec2> points(kCrustPointCount);
    seedRandom(gameRandom, seed);
    scatterCrustPoints(points.data());
    points.resize(size_t(n));
    return points;
}

// The crusts of 200 seeds, in four blocks that ctest can run side by side.
class CrustSeedBlock : public TriangulationIdentityTest, public ::testing::WithParamInterface<int> {};

TEST_P(CrustSeedBlock, CrustsMatchTheLiteralForm) {
    constexpr int kSeedsPerBlock = 50;
    const int checked = kAllLargeCases ? kSeedsPerBlock : kSeedsPerBlock / 10;
    for (int k = 0; k < checked; ++k) {
        const uint64_t seed = uint64_t(GetParam()) * kSeedsPerBlock + k + 1;
        EXPECT_EQ(triangulationDifference({crustPoints(seed, kCrustTriangulated), 0}), "") << "seed " << seed;
    }
}
INSTANTIATE_TEST_SUITE_P(Seeds, CrustSeedBlock, ::testing::Range(0, 4));

// The largest sets the triangulation takes: spread, limited, and on a line,
// where nothing crosses and the edge array fills up.
TEST_F(TriangulationIdentityTest, ThousandPointSetsMatchTheLiteralForm) {
    std::vector<Vec2> line, uniform;
    Random random;
    seedRandom(random, 1000);
    for (int k = 0; k < 1000; ++k) {
        line.push_back(Vec2{float(k) * 0.25f, float(k) * 0.5f});
        const float x = nextRandom(random) * kRandomScale;
        uniform.push_back(Vec2{x, nextRandom(random) * kRandomScale});
    }
    const struct {
        const char *what;
        TriangulationCase c;
    } cases[] = {
        {"all 1000 crust points, which fill the edge array", {crustPoints(7, 1000), 0}},
        {"uniform points", {uniform, 0}},
        {"crust points with an edge limit", {crustPoints(8, 1000), 0.15f}},
        {"points on a line fill the edge array", {line, 0}},
    };
    const int checked = kAllLargeCases ? int(std::size(cases)) : 1;
    for (int k = 0; k < checked; ++k) EXPECT_EQ(triangulationDifference(cases[k].c), "") << cases[k].what;
}

// Every family of awkward point sets, small and large, with and without an
// edge limit.
TEST_F(TriangulationIdentityTest, EveryFamilyMatchesTheLiteralForm) {
    for (int family = 0; family < int(PointFamily::kCount); ++family) {
        const bool spread = family == int(PointFamily::kCrust) || family == int(PointFamily::kUniform);
        const int sizes[] = {3, 5, 17, 24, spread ? 200 : 72};
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            for (int n : sizes) {
                if (n > 24 && seed > 1) continue;  // the large ones are slow in the literal form
                for (bool limited : {false, true}) {
                    const std::vector<uint8_t> bytes = encodeFamilyCase(PointFamily(family), n, limited, seed);
                    const TriangulationCase c = decodeTriangulationCase(bytes.data(), bytes.size());
                    ASSERT_EQ(int(c.points.size()), n);
                    EXPECT_EQ(triangulationDifference(c), "")
                        << "family " << family << ", " << n << " points, seed " << seed << (limited ? ", limited" : "");
                }
            }
        }
    }
}

// The two crossing diagonals' meet rounds onto an end point, so neither
// rejects the other: all four triangles of the complete graph come out,
// overlapping. The game keeps this.
TEST_F(TriangulationIdentityTest, AMeetRoundedOntoAnEndPointKeepsBothDiagonals) {
    const std::vector<Vec2> points = {{6.6f, 12}, {4.8f, 13.8f}, {7.8f, 13.8f}, {7.8f, 10.8f}};
    EXPECT_EQ(triangulationDifference({points, 0}), "");
    IndexTriangle *triangles = nullptr;
    int count = 0;
    triangulate(points.data(), &triangles, 4, &count);
    EXPECT_EQ(count, 4);
    delete[] triangles;
}

// What the fuzzer kept: each file in the corpus decoded as it decodes it.
TEST_F(TriangulationIdentityTest, FuzzCorpusMatchesTheLiteralForm) {
    int replayed = 0, seen = 0;
    for (const auto &entry : std::filesystem::directory_iterator(TRIANGULATION_CORPUS_DIR)) {
        if (!kAllLargeCases && seen++ % 8 != 0) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const TriangulationCase c = decodeTriangulationCase(bytes.data(), bytes.size());
        EXPECT_EQ(triangulationDifference(c), "") << entry.path().filename();
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
