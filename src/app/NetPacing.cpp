#include "app/NetPacing.h"

#include <algorithm>

#include "app/Session.h"
#include "net/Lockstep.h"
#include "shell/World.h"

StepBatch NetPacing::nextBatch() {
    lockstep_.flush();  // what the last batch gave
    lockstep_.poll(0);
    // Over: one more step, whose input ends the session.
    if (lockstep_.over()) return StepBatch{1, false};
    const int step = session_.step;
    lockstep_.beginStep(step, *world.team);
    if (lockstep_.leads()) {
        if (!clock_) clock_.emplace();  // a new turn starts on time, not with time owed
        return clock_->nextBatch();
    }
    clock_.reset();
    const int ahead = lockstep_.inputsAhead(step);
    if (ahead == 0) {
        lockstep_.poll(kWaitMs);
        if (leftAsked_ && leftAsked_()) lockstep_.leave();
        return StepBatch{0, false};
    }
    if (ahead > kCatchUpSteps) return StepBatch{std::min(ahead - kCatchUpSteps / 2, kCatchUpBatch), false};
    return StepBatch{std::min(ahead, kMaxStepsPerPicture), true};
}

bool NetPacing::mayTakeStep() {
    if (lockstep_.over()) return true;
    const int step = session_.step;
    lockstep_.beginStep(step, *world.team);
    return lockstep_.leads() || lockstep_.inputsAhead(step) > 0;
}
