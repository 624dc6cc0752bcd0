#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/Vec2.h"

// Point sets where float rounding bites, decoded from bytes so that a fuzzer
// can steer them and a test can replay what it kept. The first byte picks
// the family, the second the number of points, the third whether there is
// an edge length limit; the rest feeds the family's choices and, once used
// up, a generator seeded from all the bytes.
enum class PointFamily : uint8_t {
    kFloatSteps,    // points a few float steps apart
    kGrid,          // grids of several spacings and origins
    kCollinear,     // runs along a line, some 1 ulp off it
    kDuplicates,    // a few points repeated, zeros of both signs
    kClusters,      // tight clusters
    kHuge,          // 2^63 and up, where double products overflow
    kTiny,          // near the smallest normal floats
    kDenormals,     // below them
    kMixedScales,   // any exponent, any sign
    kRandomBits,    // any bit pattern, NaN and infinity included
    kInfNaN,        // ordinary points with some infinite or NaN coordinates
    kCrust,         // the first points of a crust
    kUniform,       // plain random points in the unit square
    kDecimalGrid,   // multiples of 0.3 rounded to float, where meets round onto end points
    kCount
};

struct TriangulationCase {
    std::vector<Vec2> points;
    float maxEdgeLength;  // 0: none
};

TriangulationCase decodeTriangulationCase(const uint8_t *data, size_t size);
// Bytes that decode to a case of the given family, varied by the seed: 3 to
// 200 points for the crust and uniform families, 3 to 72 for the others;
// from 25 points on it takes the large-set path.
std::vector<uint8_t> encodeFamilyCase(PointFamily family, int pointCount, bool limited, uint64_t seed);

// Runs the game's triangulation and the literal one on the same case and
// compares the edges before and after duplicate removal, the triangles and
// every count. Empty when identical, else the first difference.
std::string triangulationDifference(const TriangulationCase &c);
