/*
 * Hands the loop its batches, by a fixed count or by elapsed time, and sleeps once a picture or
 * until a step is due.
 */
#include "app/Pacing.h"

#include <SDL.h>

void FrameRestPacing::restAfterFrame() {
    if (restMs_ > 0) SDL_Delay(restMs_);
}

StepBatch ReplayPacing::nextBatch() {
    untilRest_ = steps_;
    return StepBatch{steps_, true};
}

void ReplayPacing::restAfterFrame() {
    // With 3 steps a picture the count goes 2, 1, 0, so only the third call sleeps.
    if (--untilRest_ <= 0) SDL_Delay(FrameRestPacing::kClassicRestMs);
}

StepBatch StepClockPacing::nextBatch() {
    const Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return StepBatch{1, true};
    }
    for (;;) {
        const Clock::time_point at = Clock::now();
        const int due = stepsDue(clock_, std::chrono::duration<double>(at - last_).count());
        last_ = at;
        if (due > 0 || !sleeps_) return StepBatch{due, true};
        // A fast display waits for the next step; SDL_Delay sleeps whole milliseconds.
        const Uint32 ms = Uint32(secondsUntilNextStep(clock_) * 1000);
        // A wait of 0.4 ms truncates to 0; sleeping 1 ms instead keeps the loop from spinning.
        SDL_Delay(ms > 0 ? ms : 1);
    }
}
