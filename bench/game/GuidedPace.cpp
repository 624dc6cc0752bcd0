// Guided play's pace in the real game's window: what a drawn step and a step
// taken without drawing cost on this GL, by each way of discarding the
// drawing, and then the steady loop itself: steps and pictures a second.
//
//   guided_pace [SECONDS]     (run in the game folder, with a display; bench/game/guided_pace.sh)

#include <GL/gl.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "guided/GuidedPlay.h"
#include "guided/UndrawnStep.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/Shutdown.h"
#include "shell/World.h"

namespace {

constexpr int kTimedSteps = 330;  // 3 s of game time for each kind of step
constexpr uint64_t kSeed = 20261217;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds of wall time per step, the GL's queue emptied at the end.
double msPerStep(bool drawn) {
    const double start = now();
    for (int i = 0; i < kTimedSteps; ++i) runGuidedStep(drawn);
    glFinish();
    return (now() - start) * 1000 / kTimedSteps;
}

}  // namespace

int main(int argc, char **argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    if (!initPlatform(1280, 1024, 32)) return 1;
    seedRandom(gameRandom, kSeed);
    generateWorld();
    GuidedSetup setup;
    setup.seed = kSeed;
    startGuidedPlay(setup);

    std::printf("guided.step_ms drawn %.2f\n", msPerStep(true));
    setUndrawnMethod(UndrawnMethod::Scissor);
    std::printf("guided.step_ms undrawn_scissor %.2f\n", msPerStep(false));
    setUndrawnMethod(UndrawnMethod::DisplayList);
    std::printf("guided.step_ms undrawn_display_list %.2f\n", msPerStep(false));
    setUndrawnMethod(UndrawnMethod::Scissor);

    const long steps0 = guidedPlay.stepsTaken, pictures0 = guidedPlay.picturesShown;
    const double start = now();
    runGuidedLoop(seconds);
    const double elapsed = now() - start;
    std::printf("guided.loop steps_per_second %.1f\n", double(guidedPlay.stepsTaken - steps0) / elapsed);
    std::printf("guided.loop pictures_per_second %.1f\n", double(guidedPlay.picturesShown - pictures0) / elapsed);

    stopGuidedPlay();
    shutdownGame();
    return 0;
}
