// Guided play's pace in the real game's window: what a drawn step and a step
// taken without drawing cost on this GL, and then the steady loop itself: steps and pictures a second,
// drawing as fast as the GL goes, then on a display that shows at most 60
// and 30 pictures a second (the swap waits for the display's next tick, as
// a swap waits for vertical sync).
//
//   guided_pace [SECONDS [WIDTH HEIGHT]]   (in the game folder, with a display; bench/game/guided_pace.sh)

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "app/Loop.h"
#include "app/Pacing.h"
#include "app/Session.h"
#include "app/Shutdown.h"
#include "app/Step.h"
#include "guided/GuidedPlay.h"
#include "input/KeyboardMouseSource.h"
#include "shell/Platform.h"
#include "shell/Random.h"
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
void timeSteps(Session &session, Cost &cost, bool drawn) {
    const double wall = now(), cpu = cpuNow();
    for (int i = 0; i < kTimedSteps; ++i) runStep(session, drawn);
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

// Guided play's pacing on a display of a given rate: a swap returns at the
// display's next tick, so after a drawn batch nothing goes on until then.
class DisplayRatePacing : public StepClockPacing {
public:
    explicit DisplayRatePacing(int hertz) : period_(hertz > 0 ? 1.0 / hertz : 0), start_(now()) {}
    StepBatch nextBatch() override {
        if (period_ > 0 && batchesGiven_) {
            const double ticks = std::ceil((now() - start_) / period_);
            const double wait = start_ + ticks * period_ - now();
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        batchesGiven_ = true;
        return StepClockPacing::nextBatch();
    }

private:
    double period_, start_;  // seconds
    bool batchesGiven_ = false;
};

// The steady loop for `seconds`, on a display of `hertz` (0: as fast as the GL goes).
void runFor(Session &session, double seconds, int hertz) {
    DisplayRatePacing pacing(hertz);
    session.pacing = &pacing;
    const long steps0 = session.step, pictures0 = session.picturesShown;
    const double start = now();
    while (now() - start < seconds && runDueSteps(session)) {
    }
    const double elapsed = now() - start;
    char display[32];
    if (hertz > 0)
        std::snprintf(display, sizeof display, "display_%dhz", hertz);
    else
        std::snprintf(display, sizeof display, "unlimited");
    std::printf("guided.loop %-12s steps_per_second %6.1f  pictures_per_second %5.1f  seconds_given_up %.1f of %.1f\n",
                display, double(session.step - steps0) / elapsed, double(session.picturesShown - pictures0) / elapsed,
                pacing.clock().droppedSeconds, elapsed);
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
    GuidedPlay guided;
    startGuidedPlay(guided, setup);
    KeyboardMouseSource keyboard;
    StepClockPacing steady;
    Session session;
    session.worldNumber = kSeed;
    session.local = &keyboard;
    session.guided = &guided;
    session.pacing = &steady;

    Cost drawn, undrawn;
    for (int round = 0; round < kRounds; ++round) {
        timeSteps(session, drawn, true);
        timeSteps(session, undrawn, false);
    }
    report("drawn", drawn);
    report("undrawn", undrawn);

    for (int hertz : {0, 60, 30}) runFor(session, seconds, hertz);

    stopGuidedPlay(guided);
    shutdownGame();
    return 0;
}
