#include "guided/GuidedPlay.h"

#include <SDL.h>

#include <chrono>

#include "guided/UndrawnStep.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/World.h"
#include "sound/Music.h"

GuidedPlay guidedPlay;

namespace {

void drawDisplay() { drawHud(guidedPlay.hud, guidedPlay.match, guidedPlay.flightLimit); }

// The flight limit first: a shell it drops is no longer followed.
void beforeCameraSpring() {
    applyFlightLimit(guidedPlay.flightLimit, *world.team);
    applyFollowCamera(guidedPlay.camera);
}

}  // namespace

void startGuidedPlay(const GuidedSetup &setup) {
    guidedPlay.camera = FollowCamera();
    guidedPlay.flightLimit = FlightLimit();
    guidedPlay.clock = StepClock();
    guidedPlay.ended = false;
    guidedPlay.stepsTaken = guidedPlay.picturesShown = 0;
    startMatch(guidedPlay.match, setup.seed, setup.rounds);
    startHud(guidedPlay.hud, setup.width, setup.height, setup.controllers);
    frameHooks.overPicture = drawDisplay;
    frameHooks.beforeCameraSpring = beforeCameraSpring;
    frameHooks.sleepAfterFrame = false;
}

void runGuidedStep(bool drawn) {
    if (!drawn) beginUndrawnStep();
    frameHooks.showPicture = drawn;
    runFrame();
    frameHooks.showPicture = true;
    if (!drawn) endUndrawnStep();
    ++guidedPlay.stepsTaken;
    if (drawn) ++guidedPlay.picturesShown;

    drainEvents();
    switchTrackIfEnded();
    updateHud(guidedPlay.hud);
    const uint64_t seed = guidedPlay.match.seed;
    guidedPlay.ended = updateMatch(guidedPlay.match);
    if (guidedPlay.match.seed != seed) {
        // A new world: the camera and the flight count start again.
        guidedPlay.camera = FollowCamera();
        guidedPlay.flightLimit = FlightLimit();
    }
}

void runGuidedLoop(double seconds) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    const Clock::time_point end =
        last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The first picture at once, as the classic game draws before any event.
    int due = 1;
    while (!guidedPlay.ended) {
        for (int i = 0; i < due && !guidedPlay.ended; ++i) runGuidedStep(i == due - 1);
        for (;;) {
            const Clock::time_point now = Clock::now();
            due = stepsDue(guidedPlay.clock, std::chrono::duration<double>(now - last).count());
            last = now;
            if (seconds > 0 && now >= end) return;
            if (due > 0 || guidedPlay.ended) break;
            // A fast display waits for the next step; SDL_Delay sleeps whole milliseconds.
            const Uint32 ms = Uint32(secondsUntilNextStep(guidedPlay.clock) * 1000);
            SDL_Delay(ms > 0 ? ms : 1);
        }
    }
}

void stopGuidedPlay() {
    frameHooks = FrameHooks();
    stopHud(guidedPlay.hud);
    releaseUndrawnStep();
}
