/*
 * Builds a graph by proposing ordered point pairs in index order, blanks the repeated pairs, then
 * reads triangles off the three-cycles that remain. Array order carries meaning throughout: it
 * decides which copy of an edge survives and in what order triangles come out, so no step moves an
 * entry. The edge limit is read from the shared world, where 0 means none.
 */
#include "TriangulationReference.h"

#include <vector>

#include "shell/World.h"

namespace reference {
namespace {

constexpr float kDisplaceFactor = 1.1f;

// Works in double and rounds to float once, at the end, so the length comparisons see a single
// rounding.
float squaredDistance(Vec2 a, Vec2 b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    return float(dx * dx + dy * dy);
}

Segment segmentBetween(Vec2 start, Vec2 end) {
    return Segment{start, end, squaredDistance(start, end)};
}

bool joins(const Edge &edge, int a, int b) {
    return (edge.p0 == a && edge.p1 == b) || (edge.p0 == b && edge.p1 == a);
}

}  // namespace

Edge *buildEdges(const Vec2 *points, Edge **edges, int n, int *count) {
    Edge *out = new Edge[kMaxEdges];
    *edges = out;
    *count = 0;
    std::vector<int> crossed;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const Segment candidate = segmentBetween(points[i], points[j]);
            // A length equal to the limit is skipped as well, and so is a NaN one, because the
            // test is a negated less-than.
            if (world.maxEdgeLengthSq != 0 && !(candidate.lengthSq < world.maxEdgeLengthSq)) continue;
            crossed.clear();
            bool rejected = false;
            for (int k = 0; k < *count; ++k) {
                const Segment existing = segmentBetween(points[out[k].p0], points[out[k].p1]);
                if (!segmentsCross(candidate, existing)) continue;
                // A candidate wins only when clearly shorter: a squared length of 4 counts as 4.4
                // and displaces an edge of 101, while 36 counts as 39.6 and loses to one of 37.
                // Crossed slots are only noted until the scan ends, so a late refusal leaves the
                // array untouched.
                if (double(candidate.lengthSq) * kDisplaceFactor >= existing.lengthSq) {
                    rejected = true;
                    break;
                }
                crossed.push_back(k);
            }
            if (rejected) continue;
            if (!crossed.empty()) {
                // The displaced slots all receive the same pair, so the count stays and the copies
                // are left for removeDuplicateEdges.
                for (int k : crossed) out[k] = Edge{i, j};
            } else {
                out[*count] = Edge{i, j};
                *count += 1;
                if (*count == kMaxEdges) return out;
            }
        }
    }
    return out;
}

void removeDuplicateEdges(Edge *edges, int count) {
    for (int i = 0; i < count; ++i) {
        if (edges[i].p0 == -1) continue;
        for (int k = i + 1; k < count; ++k) {
            if (edges[k].p0 == -1) continue;
            if (joins(edges[k], edges[i].p0, edges[i].p1)) edges[k] = Edge{-1, -1};
        }
    }
}

IndexTriangle *extractTriangles(const Edge *edges, IndexTriangle **triangles, int edgeCount, int *count) {
    IndexTriangle *out = new IndexTriangle[kMaxTriangles];
    *triangles = out;
    *count = 0;
    for (int i = 0; i < edgeCount; ++i) {
        if (edges[i].p0 == -1) continue;
        const int a = edges[i].p0;
        const int b = edges[i].p1;
        for (int j = i + 1; j < edgeCount; ++j) {
            if (edges[j].p0 == -1) continue;
            int c;
            if (edges[j].p0 == a) {
                c = edges[j].p1;
            } else if (edges[j].p1 == a) {
                c = edges[j].p0;
            } else {
                continue;
            }
            // Starts after i rather than j, since the closing edge may lie on either side of j.
            // Going below i would report a cycle again that its lowest edge already gave.
            for (int k = i + 1; k < edgeCount; ++k) {
                if (k == j || edges[k].p0 == -1) continue;
                if (!joins(edges[k], b, c)) continue;
                out[*count] = IndexTriangle{a, b, c};
                *count += 1;
                if (*count == kMaxTriangles) return out;
                break;
            }
        }
    }
    return out;
}

}  // namespace reference
