#include "world/triangulation/PairSet.h"

#include <algorithm>

namespace {

// Only the pair (-1, -1) has this key, and an edge whose first point is -1 is
// a removed one, never inserted.
constexpr uint64_t kEmpty = ~uint64_t(0);

uint64_t keyOf(int a, int b) {
    const int low = std::min(a, b), high = std::max(a, b);
    return (uint64_t(uint32_t(low)) << 32) | uint32_t(high);
}

}  // namespace

// ---------------------------------------------------------------------------
PairSet::PairSet(int capacity) {
    size_t size = 16;
    while (size < size_t(std::max(capacity, 0)) * 2) size *= 2;
    slots_.assign(size, kEmpty);
    mask_ = size - 1;
}

// ---------------------------------------------------------------------------
bool PairSet::insert(int a, int b) {
    const uint64_t key = keyOf(a, b);
    // Multiplicative hashing; the top bits mix both halves of the key.
    size_t slot = size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    while (slots_[slot] != kEmpty) {
        if (slots_[slot] == key) return false;
        slot = (slot + 1) & mask_;
    }
    slots_[slot] = key;
    return true;
}
