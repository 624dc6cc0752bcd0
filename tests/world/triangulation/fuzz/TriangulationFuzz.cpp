// libFuzzer target: the game's triangulation against the literal one on
// decoded point sets; any difference aborts with the input kept.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../TriangulationCases.h"
#include "shell/World.h"

// The fuzzer links the triangulation alone, not the game that owns the world.
World world;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const TriangulationCase c = decodeTriangulationCase(data, size);
    const std::string difference = triangulationDifference(c);
    if (!difference.empty()) {
        std::fprintf(stderr, "fast and literal triangulations differ: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
