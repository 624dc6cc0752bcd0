#pragma once

#include <cstdint>
#include <vector>

// A set of unordered pairs of point indices, (a, b) the same as (b, a): open
// addressing over a table at most half full, sized once for a known count.
class PairSet {
public:
    explicit PairSet(int capacity);
    // False when the pair was in the set already.
    bool insert(int a, int b);

private:
    std::vector<uint64_t> slots_;  // kEmpty or a key
    uint64_t mask_;
};
