/*
 * Turns arbitrary bytes into triangulation inputs and compares the fast triangulation with the
 * reference one on them. Decoding reads a three-byte header for family, size and length limit,
 * then lets the family draw its points; when the bytes run out, a generator seeded from the whole
 * input carries on, so any input gives a complete, repeatable case. Encoding writes a header and a
 * seed that decode to a chosen family and size. The comparison runs both forms stage by stage and
 * names the first one that differs, lending the case's limit to the shared world meanwhile.
 */
#include "TriangulationCases.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

#include "TriangulationReference.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/RockCrust.h"
#include "world/triangulation/Triangulation.h"

namespace {

// Upper bounds on the decoded point count, both reachable: 3 + below(198) ends at 200 and 3 +
// below(70) at 72.
constexpr int kMaxFuzzPoints = 200;
constexpr int kMaxDegeneratePoints = 72;

// The input's bytes, then a generator seeded from all of them.
class ByteSource {
public:
    ByteSource(const uint8_t *data, size_t size) : data_(data), size_(size) {
        state_ = 1469598103934665603ull;  // FNV-1a over the whole input
        // Hashing every byte up front means that a change anywhere in the input, even in the
        // header, also changes all that is drawn after its end.
        for (size_t k = 0; k < size; ++k) state_ = (state_ ^ data[k]) * 1099511628211ull;
    }
    uint8_t byte() {
        if (at_ < size_) return data_[at_++];
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The top byte is taken because the low bits of such a multiply-and-add generator repeat
        // with short periods.
        return uint8_t(state_ >> 56);
    }
    uint32_t word() {
        uint32_t w = 0;
        for (int k = 0; k < 4; ++k) w = (w << 8) | byte();
        return w;
    }
    // The remainder of a 16-bit draw, so n must be at least 1, and above 65536 the highest results
    // could not occur. A draw of 300 with n = 198 gives 102.
    int below(int n) { return int(((uint32_t(byte()) << 8) | byte()) % uint32_t(n)); }
    // 0 to 1 in steps of 1/65535.
    float unit() { return float(((uint32_t(byte()) << 8) | byte()) / 65535.0); }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
    uint64_t state_;
};

float fromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Moves to neighbouring floats, down for negative steps. Adding a fixed small amount instead could
// round away to nothing or skip values, depending on the size of v.
float stepUlps(float v, int steps) {
    for (; steps > 0; --steps) v = std::nextafter(v, INFINITY);
    for (; steps < 0; ++steps) v = std::nextafter(v, -INFINITY);
    return v;
}

// A float with a random sign and mantissa and an exponent field in [low, high].
float withExponent(ByteSource &in, int low, int high) {
    const uint32_t sign = uint32_t(in.byte() & 1) << 31;
    // This is the raw exponent field: 0 gives zeros and denormals, 254 the largest finite floats.
    // Callers stay at or below 254, since 255 would give infinities and NaNs.
    const uint32_t exponent = uint32_t(low + in.below(high - low + 1)) << 23;
    return fromBits(sign | exponent | (in.word() & 0x7fffff));
}

float scaleFrom(ByteSource &in) {
    static const float scales[] = {1, 0.1f, 0.3f, 1e-3f, 7, 1e-20f, 1e20f, 3e-39f, 1e30f};
    return scales[in.below(int(sizeof scales / sizeof scales[0]))];
}

// Overwrites every point of the already sized vector. The order and number of draws decide which
// case a given input stands for, so changing either gives saved inputs a new meaning.
void fill(PointFamily family, ByteSource &in, std::vector<Vec2> &points) {
    const int n = int(points.size());
    switch (family) {
    case PointFamily::kFloatSteps: {
        // The base is a multiple of 1/64 from -512 up to just under 512. Each point lies within
        // four float steps of it on each axis, so there are at most 81 positions and duplicates
        // are common.
        const float bx = float(in.below(65536) / 64.0 - 512), by = float(in.below(65536) / 64.0 - 512);
        for (Vec2 &p : points) p = {stepUlps(bx, in.below(9) - 4), stepUlps(by, in.below(9) - 4)};
        break;
    }
    case PointFamily::kGrid: {
        const int width = 2 + in.below(8);
        // One call a declaration: the order of draws must not depend on the compiler.
        const float spacing = scaleFrom(in);
        const float shift = float(in.below(5) - 2);
        // The shift has its own scale and can swamp the spacing: with ox = 1e20 and a spacing of
        // 1, every column rounds to the same x and the grid becomes a vertical line.
        const float ox = shift * scaleFrom(in);
        const float oy = float(in.below(5) - 2);
        for (Vec2 &p : points)
            p = {float(in.below(width) * double(spacing) + ox), float(in.below(width) * double(spacing) + oy)};
        break;
    }
    case PointFamily::kCollinear: {
        const double ox = in.unit() * 4 - 2, oy = in.unit() * 4 - 2;
        const double slope = in.below(7) - 3;
        const double dx = slope + (in.byte() & 1 ? in.unit() : 0);
        const double dy = in.below(7) - 3;
        for (Vec2 &p : points) {
            // Whole values of t repeat, which gives exact duplicates along the line. If dx and dy
            // are both 0, all points start at one position.
            const double t = in.byte() & 1 ? in.below(16) : in.unit() * 8;
            p = {float(ox + t * dx), float(oy + t * dy)};
            // Three in eight points leave the line: two by a single float step, which makes them
            // almost collinear, and one to an unrelated place.
            const int off = in.below(8);
            if (off == 0) p.x = stepUlps(p.x, in.byte() & 1 ? 1 : -1);
            if (off == 1) p.y = stepUlps(p.y, in.byte() & 1 ? 1 : -1);
            if (off == 2) p = {in.unit() * 4 - 2, in.unit() * 4 - 2};
        }
        break;
    }
    case PointFamily::kDuplicates: {
        Vec2 distinct[8];
        const int kinds = 1 + in.below(std::min(n, 8));
        for (int k = 0; k < kinds; ++k) {
            const float x = float(in.below(3));
            distinct[k].x = x * in.unit();
            const float y = float(in.below(3));
            distinct[k].y = y * in.unit();
        }
        for (Vec2 &p : points) {
            p = distinct[in.below(kinds)];
            // The two zeros compare equal but differ in their bits, so these points are duplicates
            // by value and not by representation.
            if (p.x == 0 && (in.byte() & 1)) p.x = -0.0f;
            if (p.y == 0 && (in.byte() & 1)) p.y = -0.0f;
        }
        break;
    }
    case PointFamily::kClusters: {
        Vec2 centres[4];
        const int count = 1 + in.below(4);
        for (int k = 0; k < count; ++k) centres[k] = {in.unit() * 2 - 1, in.unit() * 2 - 1};
        // Near 1 neighbouring floats are about 6e-8 apart, so the smallest radius leaves only a
        // few distinct values per axis.
        static const double radii[] = {1e-7, 1e-5, 1e-3};
        const double radius = radii[in.below(3)];
        for (Vec2 &p : points) {
            const Vec2 c = centres[in.below(count)];
            p = {float(c.x + (in.unit() * 2 - 1) * radius), float(c.y + (in.unit() * 2 - 1) * radius)};
        }
        break;
    }
    case PointFamily::kHuge:
        // Magnitudes from 2^63 to the largest finite float; the square of anything from 2^64 up
        // overflows a float.
        for (Vec2 &p : points) p = {withExponent(in, 190, 254), withExponent(in, 190, 254)};
        break;
    case PointFamily::kTiny:
        // Magnitudes below 2^-96, whose squares underflow to zero in a float.
        for (Vec2 &p : points) p = {withExponent(in, 0, 30), withExponent(in, 0, 30)};
        break;
    case PointFamily::kDenormals:
        for (Vec2 &p : points) p = {withExponent(in, 0, 0), withExponent(in, 0, 0)};
        break;
    case PointFamily::kMixedScales:
        for (Vec2 &p : points) p = {withExponent(in, 0, 254), withExponent(in, 0, 254)};
        break;
    case PointFamily::kRandomBits:
        for (Vec2 &p : points) p = {fromBits(in.word()), fromBits(in.word())};
        break;
    case PointFamily::kInfNaN: {
        static const float odd[] = {INFINITY, -INFINITY, NAN, -NAN, std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::max()};
        for (Vec2 &p : points) {
            p = {in.unit(), in.unit()};
            // Seven picks in twelve put an odd value in one coordinate; the rest leave the point
            // ordinary.
            const int pick = in.below(12);
            if (pick < 6) p.x = odd[pick];
            if (pick == 6) p.y = odd[in.below(6)];
        }
        break;
    }
    case PointFamily::kCrust: {
        // Needs kCrustPointCount to be no less than n, which can reach kMaxFuzzPoints here. The
        // game's own generator is reseeded and left that way.
        Vec2 crust[kCrustPointCount];
        seedRandom(gameRandom, in.word());
        scatterCrustPoints(crust);
        for (int k = 0; k < n; ++k) points[k] = crust[k];
        break;
    }
    case PointFamily::kUniform:
        for (Vec2 &p : points) p = {in.unit(), in.unit()};
        break;
    case PointFamily::kDecimalGrid: {
        // Starts with four points whose crossing meet rounds onto an end point.
        static const Vec2 start[] = {{6.6f, 12}, {4.8f, 13.8f}, {7.8f, 13.8f}, {7.8f, 10.8f}};
        // Each of the four starting points is kept with a chance of three in four, otherwise it is
        // drawn from the grid like the rest. All four are multiples of 0.3 within the grid's
        // range.
        for (int k = 0; k < n; ++k)
            points[k] = k < 4 && (in.byte() & 3) ? start[k]
                                                  : Vec2{float(0.3 * (10 + in.below(24))), float(0.3 * (30 + in.below(24)))};
        break;
    }
    case PointFamily::kCount:
        break;
    }
}

// The order of the ends counts: edge 1-2 differs from 2-1, so both forms must agree on direction
// as well as on the pair.
bool operator!=(const Edge &a, const Edge &b) { return a.p0 != b.p0 || a.p1 != b.p1; }
bool operator!=(const IndexTriangle &a, const IndexTriangle &b) {
    return a.p0 != b.p0 || a.p1 != b.p1 || a.p2 != b.p2;
}

template <class T>
std::string firstDifference(const char *what, const T *fast, int fastCount, const T *literal, int literalCount) {
    // Counts come first so that the loop never reads past the shorter array. An empty result means
    // equal.
    std::ostringstream out;
    if (fastCount != literalCount) {
        out << what << " count " << fastCount << " against " << literalCount;
        return out.str();
    }
    for (int k = 0; k < fastCount; ++k)
        if (fast[k] != literal[k]) {
            out << what << " differ at " << k;
            return out.str();
        }
    return "";
}

}  // namespace

// ---------------------------------------------------------------------------
TriangulationCase decodeTriangulationCase(const uint8_t *data, size_t size) {
    ByteSource in(data, size);
    const int family = in.byte() % int(PointFamily::kCount);
    const uint8_t sizeByte = in.byte();
    const uint8_t limitByte = in.byte();
    // Mostly small sets, for speed: the literal form is cubic in the edges,
    // and sets without crossings keep every pair. Now and then a large set:
    // up to 200 spread points, or 72 degenerate ones, which fill the edge array.
    const bool spread = family == int(PointFamily::kCrust) || family == int(PointFamily::kUniform);
    // Sizes below 240 wrap into 3 to 24: a byte of 25 gives 3 + 25 % 22 = 6. The other 16 byte
    // values take the large branch, which draws two more bytes.
    const int n = sizeByte < 240 ? 3 + sizeByte % 22 : 3 + in.below(spread ? kMaxFuzzPoints - 2 : kMaxDegeneratePoints - 2);
    TriangulationCase c;
    c.points.resize(size_t(n));
    fill(PointFamily(family), in, c.points);
    c.maxEdgeLength = 0;
    if ((limitByte & 3) == 0) {
        // A limit that cuts some pairs: a fraction of the set's x extent, or any float.
        double low = INFINITY, high = -INFINITY;
        // A NaN x is skipped because min and max return their first argument when the comparison
        // fails; swapping the arguments would let it in. Infinite coordinates do count, so the
        // limit itself can come out infinite or NaN.
        for (const Vec2 &p : c.points) {
            low = std::min(low, double(p.x));
            high = std::max(high, double(p.x));
        }
        c.maxEdgeLength = (limitByte & 4) ? fromBits(in.word()) : float((high - low) * in.unit());
    }
    return c;
}

// ---------------------------------------------------------------------------
std::vector<uint8_t> encodeFamilyCase(PointFamily family, int pointCount, bool limited, uint64_t seed) {
    // Up to 24 points, the size byte is below 22 and passes the decoder's remainder unchanged. The
    // last byte picks the limit: 0 asks for a fraction of the x extent, 1 leaves it at zero.
    std::vector<uint8_t> bytes = {uint8_t(family), uint8_t(pointCount - 3), uint8_t(limited ? 0 : 1)};
    // Larger counts must stay within the family's bound, 200 for crust and uniform and 72 for the
    // others, or the remainder wraps them to another size.
    if (pointCount > 24) {
        bytes[1] = 240;
        bytes.push_back(0);
        bytes.push_back(uint8_t(pointCount - 3));
        // below(198) reads 16 bits: 0 * 256 + (n - 3)
    }
    for (int k = 0; k < 8; ++k) bytes.push_back(uint8_t(seed >> (8 * k)));
    return bytes;
}

// ---------------------------------------------------------------------------
std::string triangulationDifference(const TriangulationCase &c) {
    const int n = int(c.points.size());
    // The steps take their limit from the world, not from an argument. The old value is put back
    // at the single exit, so an early return in between would leak this case's limit into later
    // tests.
    const float before = world.maxEdgeLengthSq;
    setMaxEdgeLength(c.maxEdgeLength);

    Edge *fastEdges = nullptr, *literalEdges = nullptr;
    // Starting at -1 makes a count that only one form writes show up as a difference.
    int fastCount = -1, literalCount = -1;
    buildEdges(c.points.data(), &fastEdges, n, &fastCount);
    reference::buildEdges(c.points.data(), &literalEdges, n, &literalCount);
    std::string difference = firstDifference("built edges", fastEdges, fastCount, literalEdges, literalCount);

    if (difference.empty()) {
        // Works in place with the count passed by value, so the arrays keep their length and are
        // compared slot by slot. It runs only after equal builds, which makes the stage named in
        // the result the first to differ.
        removeDuplicateEdges(fastEdges, fastCount);
        reference::removeDuplicateEdges(literalEdges, literalCount);
        difference = firstDifference("edges without duplicates", fastEdges, fastCount, literalEdges, literalCount);
    }
    if (difference.empty()) {
        IndexTriangle *fast = nullptr, *literal = nullptr;
        int fastTriangles = -1, literalTriangles = -1;
        extractTriangles(fastEdges, &fast, fastCount, &fastTriangles);
        reference::extractTriangles(literalEdges, &literal, literalCount, &literalTriangles);
        difference = firstDifference("triangles", fast, fastTriangles, literal, literalTriangles);
        delete[] fast;

        // The driver strings the same steps together.
        if (difference.empty()) {
            IndexTriangle *driven = nullptr;
            int drivenCount = -1;
            // Starts again from the points, so it must run while the case's limit is still set,
            // and before the literal triangles it is compared with are freed.
            triangulate(c.points.data(), &driven, n, &drivenCount);
            difference = firstDifference("triangulate", driven, drivenCount, literal, literalTriangles);
            delete[] driven;
        }
        delete[] literal;
    }
    delete[] fastEdges;
    delete[] literalEdges;
    world.maxEdgeLengthSq = before;
    return difference;
}
