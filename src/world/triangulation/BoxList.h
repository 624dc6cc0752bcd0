#pragma once

#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "world/triangulation/SegmentGeometry.h"

// Edges with their boxes and end ids, four to a block, so that one step takes
// four edges through the cheap steps of the crossing test (the boxes overlap,
// no end point is shared), and a search branches once per block, not once
// per edge. Unused lanes in the last block hold NaN boxes, which overlap
// nothing.
// Each edge has a slot, kept by its owner, where its place in the list is
// written whenever it moves; the list's order does not matter.
class BoxList {
public:
    void reserve(int entries) { blocks_.reserve((unsigned(entries) + kLanes - 1) / kLanes); }

    // Lists the edge and writes its place to places[slot].
    void add(int edge, int slot, const SegmentGeometry &box, int *places) {
        const unsigned lane = unsigned(count_) % kLanes;
        if (lane == 0) blocks_.push_back(emptyBlock());
        Block &block = blocks_.back();
        block.minX[lane] = box.minX;
        block.maxX[lane] = box.maxX;
        block.minY[lane] = box.minY;
        block.maxY[lane] = box.maxY;
        block.start[lane] = box.start;
        block.end[lane] = box.end;
        block.edge[lane] = edge;
        block.slot[lane] = slot;
        places[slot] = count_++;
    }

    // Takes out the entry at `place`; the last entry moves into the gap.
    void remove(int place, int *places) {
        const unsigned last = unsigned(--count_);
        Block &from = blocks_[last / kLanes];
        const unsigned fromLane = last % kLanes;
        Block &to = blocks_[unsigned(place) / kLanes];
        const unsigned toLane = unsigned(place) % kLanes;
        to.minX[toLane] = from.minX[fromLane];
        to.maxX[toLane] = from.maxX[fromLane];
        to.minY[toLane] = from.minY[fromLane];
        to.maxY[toLane] = from.maxY[fromLane];
        to.start[toLane] = from.start[fromLane];
        to.end[toLane] = from.end[fromLane];
        to.edge[toLane] = from.edge[fromLane];
        to.slot[toLane] = from.slot[fromLane];
        places[to.slot[toLane]] = place;
        from.minX[fromLane] = from.maxX[fromLane] = from.minY[fromLane] = from.maxY[fromLane] = NAN;
        if (fromLane == 0) blocks_.pop_back();
    }

    // A segment to search for, made once for many lists.
#if defined(__SSE2__)
    struct Query {
        __m128 minX, maxX, minY, maxY;  // each in all four lanes
        __m128i start, end;
    };
    static Query queryOf(const SegmentGeometry &s) {
        return Query{_mm_set1_ps(s.minX),       _mm_set1_ps(s.maxX),       _mm_set1_ps(s.minY), _mm_set1_ps(s.maxY),
                     _mm_set1_epi32(s.start), _mm_set1_epi32(s.end)};
    }
#else
    struct Query {
        float minX, maxX, minY, maxY;
        int start, end;
    };
    static Query queryOf(const SegmentGeometry &s) { return Query{s.minX, s.maxX, s.minY, s.maxY, s.start, s.end}; }
#endif

    // Calls visit(edge) for each listed edge whose box overlaps the query's
    // and which has no end point in common with it (boxesOverlap and
    // !shareEndPoint, with the same comparisons), until a call returns true;
    // then returns true.
    template <class Visit>
    bool forEachPossibleCrossing(const Query &query, Visit visit) const {
        for (const Block &block : blocks_) {
            for (unsigned lanes = possibleCrossings(block, query); lanes != 0; lanes &= lanes - 1)
                if (visit(block.edge[__builtin_ctz(lanes)])) return true;
        }
        return false;
    }

private:
    static constexpr unsigned kLanes = 4;
    struct Block {
        float minX[kLanes], maxX[kLanes], minY[kLanes], maxY[kLanes];
        int start[kLanes], end[kLanes];  // position ids of the edge's ends
        int edge[kLanes], slot[kLanes];
    };

    static Block emptyBlock() {
        Block block;
        for (unsigned lane = 0; lane < kLanes; ++lane) {
            block.minX[lane] = block.maxX[lane] = block.minY[lane] = block.maxY[lane] = NAN;
            block.start[lane] = block.end[lane] = block.edge[lane] = block.slot[lane] = -1;
        }
        return block;
    }

    // One bit per lane whose edge passes both cheap steps.
    static unsigned possibleCrossings(const Block &block, const Query &query) {
#if defined(__SSE2__)
        const __m128 x = _mm_and_ps(_mm_cmpge_ps(query.maxX, _mm_loadu_ps(block.minX)),
                                    _mm_cmple_ps(query.minX, _mm_loadu_ps(block.maxX)));
        const __m128 y = _mm_and_ps(_mm_cmpge_ps(query.maxY, _mm_loadu_ps(block.minY)),
                                    _mm_cmple_ps(query.minY, _mm_loadu_ps(block.maxY)));
        const __m128i start = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block.start));
        const __m128i end = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block.end));
        const __m128i shared =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(query.start, start), _mm_cmpeq_epi32(query.start, end)),
                         _mm_or_si128(_mm_cmpeq_epi32(query.end, start), _mm_cmpeq_epi32(query.end, end)));
        return unsigned(_mm_movemask_ps(_mm_andnot_ps(_mm_castsi128_ps(shared), _mm_and_ps(x, y))));
#else
        unsigned lanes = 0;
        for (unsigned lane = 0; lane < kLanes; ++lane) {
            const bool overlap = (query.maxX >= block.minX[lane]) & (query.minX <= block.maxX[lane]) &
                                 (query.maxY >= block.minY[lane]) & (query.minY <= block.maxY[lane]);
            const bool shared = (query.start == block.start[lane]) | (query.start == block.end[lane]) |
                                (query.end == block.start[lane]) | (query.end == block.end[lane]);
            lanes |= unsigned(overlap & !shared) << lane;
        }
        return lanes;
#endif
    }

    std::vector<Block> blocks_;
    int count_ = 0;
};

