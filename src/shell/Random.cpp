#include "shell/Random.h"

Random gameRandom;

void seedRandom(Random &random, uint64_t seed) {
    random.state = seed;
}

// A 64-bit linear congruential step; the top 15 bits are the best mixed.
int nextRandom(Random &random) {
    random.state = random.state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>(random.state >> 49);
}
