#pragma once

#include <cstdint>

// The game's own random generator: uniform integers 0 to 32767, the same
// sequence for the same seed on every machine and in every build.
struct Random {
    uint64_t state;
};

constexpr int kRandomMax = 32767;
// u = r / 32767 is formed as r times this float, so u lies in [0, 1].
constexpr float kRandomScale = 3.0518509e-05f;

void seedRandom(Random &random, uint64_t seed);
int nextRandom(Random &random);  // 0 to 32767

// The one sequence every generator, the units and the tree-hit sounds draw from.
extern Random gameRandom;

inline int randomInt() { return nextRandom(gameRandom); }

// One of `count` choices for a draw r: (r x count) / 32767, where the top draw
// alone would give `count`; it joins the last choice.
inline int choiceForDraw(int r, int count) {
    const int choice = r * count / kRandomMax;
    return choice < count - 1 ? choice : count - 1;
}
inline float randomUnit() { return randomInt() * kRandomScale; }
