#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/triangulation/EdgesAtPoints.h"
#include "world/triangulation/Triangulation.h"

// Which edges to test first, for a candidate leaving the proposing point:
// per direction out of the point, the edge facing it in the triangle that
// way, or the edge that last rejected a candidate leaving that way; then the
// few edges that rejected the latest candidates. A guess is only an order:
// the caller's full test decides, and when no guess rejects, the search
// over every edge follows.
class RejecterGuesses {
public:
    explicit RejecterGuesses(int points) : directions_(points), neighbourOf_(points, -1) {}

    // Before point i proposes: the step from i to point j, for every j.
    void setStep(int j, double dx, double dy) { directions_[j] = directionOf(dx, dy); }
    // Before point i proposes, after setStep: for each triangle round i, the
    // edge facing i, for the directions the triangle spans, as a candidate
    // that leaves i through the triangle crosses it. Inline like the rest:
    // out of line, building took 1 % more instructions.
    void startPoint(int i, const Edge *edges, const EdgesAtPoints &edgesAt) {
        std::fill(byDirection_, byDirection_ + kDirections, -1);
        for (int g : edgesAt[i]) neighbourOf_[otherEnd(edges[g], i)] = i;
        for (int g : edgesAt[i]) {
            const int a = otherEnd(edges[g], i);
            // Each neighbour once, though an edge and its reverse both lead
            // to it; each triangle from whichever of its two neighbours
            // comes first.
            if (neighbourOf_[a] != i) continue;
            neighbourOf_[a] = -1;
            for (int h : edgesAt[a]) {
                const int b = otherEnd(edges[h], a);
                if (b != i && neighbourOf_[b] == i) fillWedge(directions_[a], directions_[b], h);
            }
        }
    }

    // True when a guessed edge g rejects the candidate from i to j:
    // rejects(g) is the caller's full test.
    template <class Rejects>
    bool reject(int j, Rejects rejects) {
        const int direction = directions_[j];
        if (byDirection_[direction] >= 0 && rejects(byDirection_[direction])) return true;
        for (int r = 0; r < recentCount_; ++r) {
            const int g = recent_[r];
            if (!rejects(g)) continue;
            byDirection_[direction] = g;
            // Move it to the front: the next candidate likely meets it too.
            putFirst(r + 1, g);
            return true;
        }
        return false;
    }
    // The search found that this edge rejects the candidate from i to j.
    void remember(int j, int rejecter) {
        if (recentCount_ < kRecentRejecters) ++recentCount_;
        putFirst(recentCount_, rejecter);
        byDirection_[directions_[j]] = rejecter;
    }

private:
    // How many of the edges that last rejected a candidate are tried when the
    // guess for the direction fails: a few, as the triangles round the point
    // already gave most directions their guess.
    static constexpr int kRecentRejecters = 4;
    // Directions out of a point, each with its guess.
    static constexpr int kDirections = 32;

    // The direction of a step (dx, dy) as one of kDirections sectors, by the
    // "diamond angle" dy / (|dx| + |dy|): no trigonometry, and no branch on
    // the side. It only orders the search, so any answer would be sound.
    static int directionOf(double dx, double dy) {
        const double turn = dy / (std::fabs(dx) + std::fabs(dy));  // -1 to 1
        const double diamond = 2 - std::copysign(1 + turn, dx);    // 0 to 4 round the circle
        const double sector = diamond * (kDirections / 4);
        if (!(sector >= 0 && sector < kDirections)) return 0;   // no extent, or NaN and infinity
        return int(sector);
    }

    // Puts the rejecter first among the first `entries` of the recent ones,
    // moving the others one on: by swaps, as the list is a few entries long.
    void putFirst(int entries, int rejecter) {
        for (int r = 0; r < entries; ++r) std::swap(rejecter, recent_[r]);
    }
    // Sets the sectors from one direction to another, the shorter way round.
    void fillWedge(int from, int to, int edge) {
        int step = (to - from + kDirections) % kDirections;
        if (step > kDirections / 2) {
            std::swap(from, to);
            step = kDirections - step;
        }
        for (int k = 0; k <= step; ++k) byDirection_[(from + k) % kDirections] = edge;
    }
    static int otherEnd(const Edge &edge, int point) { return edge.p0 == point ? edge.p1 : edge.p0; }

    std::vector<int> directions_;        // per point: the direction to it from the proposing point
    std::vector<int> neighbourOf_;       // scratch for startPoint: per point, the proposing point or -1
    int byDirection_[kDirections];       // per direction: an edge, or -1 for none
    int recent_[kRecentRejecters] = {};  // the latest rejecters, latest first
    int recentCount_ = 0;                // how many of recent_ are set
};
