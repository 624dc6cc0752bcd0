#include "guided/GuidedPlay.h"

#include <SDL.h>

#include <chrono>

#include "guided/UndrawnStep.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/FramePacing.h"
#include "shell/World.h"
#include "sound/Music.h"

GuidedPlay guidedPlay;

namespace {

FramePacing pacingBefore;  // the pacing guided play took over, given back when it stops
bool pacingTaken = false;  // pacingBefore holds it: guided play has started and not stopped
bool stepDrawn = true;     // the step under way is drawn and shown

void nothing() {}

// Only over a picture that is shown: an undrawn step's display would be discarded anyway.
void drawDisplay() {
    if (stepDrawn) drawHud(guidedPlay.hud, guidedPlay.match, guidedPlay.flightLimit);
}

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
    if (setup.shown)
        startHud(guidedPlay.hud, setup.width, setup.height, setup.controllers);
    else
        guidedPlay.hud = Hud();
    frameHooks.overPicture = drawDisplay;
    frameHooks.beforeCameraSpring = beforeCameraSpring;
    // Guided play paces itself: the frame never rests.
    if (!pacingTaken) pacingBefore = framePacing;
    pacingTaken = true;
    framePacing.rest = nothing;
}

void runGuidedStep(bool drawn) {
    runGuidedFrame(drawn);
    drainEvents();
    switchTrackIfEnded();
    finishGuidedStep();
}

void runGuidedFrame(bool drawn) {
    if (!drawn) beginUndrawnStep();
    stepDrawn = drawn;
    const FramePacing pacing = framePacing;
    if (!drawn) framePacing.show = nothing;  // a step taken without drawing has nothing to show
    runFrame();
    framePacing = pacing;
    stepDrawn = true;
    if (!drawn) endUndrawnStep();
    ++guidedPlay.stepsTaken;
    if (drawn) ++guidedPlay.picturesShown;
}

void finishGuidedStep() {
    updateHud(guidedPlay.hud);
    const uint64_t seed = guidedPlay.match.seed;
    guidedPlay.ended = updateMatch(guidedPlay.match);
    if (guidedPlay.match.seed != seed) {
        // A new world: the camera and the flight count start again.
        guidedPlay.camera = FollowCamera();
        guidedPlay.flightLimit = FlightLimit();
    }
}

void runGuidedLoop(double seconds, void (*afterPicture)()) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    const Clock::time_point end =
        last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The first picture at once, as the classic game draws before any event.
    int due = 1;
    while (!guidedPlay.ended) {
        for (int i = 0; i < due && !guidedPlay.ended; ++i) runGuidedStep(i == due - 1);
        if (afterPicture) afterPicture();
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
    if (pacingTaken) framePacing = pacingBefore;
    pacingTaken = false;
    stopHud(guidedPlay.hud);
    releaseUndrawnStep();
}
