// Guided play's pace in the real game's window: what a drawn step and a step
// taken without drawing cost on this GL, by each way of discarding the
// drawing, and then the steady loop itself: steps and pictures a second.
//
//   guided_pace [SECONDS [WIDTH HEIGHT]]   (in the game folder, with a display; bench/game/guided_pace.sh)

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "guided/GuidedPlay.h"
#include "guided/UndrawnStep.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/Shutdown.h"
#include "shell/World.h"

namespace {

constexpr int kTimedSteps = 110;  // 1 s of game time for each kind of step, each round
constexpr int kRounds = 7;        // interleaved, so a change in the machine's load falls on all kinds alike
constexpr uint64_t kSeed = 20261217;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of the whole process: llvmpipe draws on threads of its own.
double cpuNow() { return double(std::clock()) / CLOCKS_PER_SEC; }

struct Cost {
    std::vector<double> wall, cpu;  // milliseconds per step, one entry a round
};

// One round of steps of one kind, the GL's queue emptied at the end.
void timeSteps(Cost &cost, bool drawn, UndrawnMethod method) {
    setUndrawnMethod(method);
    const double wall = now(), cpu = cpuNow();
    for (int i = 0; i < kTimedSteps; ++i) runGuidedStep(drawn);
    glFinish();
    cost.wall.push_back((now() - wall) * 1000 / kTimedSteps);
    cost.cpu.push_back((cpuNow() - cpu) * 1000 / kTimedSteps);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char *kind, const Cost &cost) {
    std::printf("guided.step_ms %-22s wall %6.2f  cpu %6.2f  (medians of %d rounds)\n", kind, median(cost.wall),
                median(cost.cpu), kRounds);
}

}  // namespace

int main(int argc, char **argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    const int width = argc > 3 ? std::atoi(argv[2]) : 1280;
    const int height = argc > 3 ? std::atoi(argv[3]) : 1024;
    if (width < 320 || height < 240 || width > 8192 || height > 8192) {
        std::printf("guided_pace: a size from 320x240 to 8192x8192, please\n");
        return 1;
    }
    if (!initPlatform(width, height, 32)) return 1;
    seedRandom(gameRandom, kSeed);
    generateWorld();
    GuidedSetup setup;
    setup.seed = kSeed;
    setup.width = width;
    setup.height = height;
    startGuidedPlay(setup);

    Cost drawn, scissor, list;
    for (int round = 0; round < kRounds; ++round) {
        timeSteps(drawn, true, UndrawnMethod::Scissor);
        timeSteps(scissor, false, UndrawnMethod::Scissor);
        timeSteps(list, false, UndrawnMethod::DisplayList);
    }
    report("drawn", drawn);
    report("undrawn_scissor", scissor);
    report("undrawn_display_list", list);
    setUndrawnMethod(UndrawnMethod::Scissor);

    const long steps0 = guidedPlay.stepsTaken, pictures0 = guidedPlay.picturesShown;
    const double dropped0 = guidedPlay.clock.droppedSeconds;
    const double start = now();
    runGuidedLoop(seconds);
    const double elapsed = now() - start;
    std::printf("guided.loop steps_per_second %.1f\n", double(guidedPlay.stepsTaken - steps0) / elapsed);
    std::printf("guided.loop pictures_per_second %.1f\n", double(guidedPlay.picturesShown - pictures0) / elapsed);
    std::printf("guided.loop seconds_given_up_to_the_cap %.1f of %.1f\n", guidedPlay.clock.droppedSeconds - dropped0,
                elapsed);

    stopGuidedPlay();
    shutdownGame();
    return 0;
}
