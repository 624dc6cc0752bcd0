/*
 * Deals out fixed batches of steps while fast-forward is on and leaves both steps and rest to the
 * steady pacing otherwise; computersPlayOn judges whether a session qualifies.
 */
#include "app/FastForward.h"

#include "app/Session.h"
#include "combat/Team.h"
#include "guided/GuidedPlay.h"
#include "shell/World.h"

StepBatch FastForwardPacing::nextBatch() {
    if (on()) return StepBatch{kFastForwardStepsPerPicture, true};
    return steady_.nextBatch();
}

void FastForwardPacing::restAfterFrame() {
    if (!on()) steady_.restAfterFrame();
}

void FastForwardPacing::allow(bool allowed) {
    allowed_ = allowed;
    if (!allowed) asked_ = false;
}

bool computersPlayOn(const Session &session) {
    if (!session.guided || !session.computer || session.paused || session.ended) return false;
    if (session.guided->match.phase != MatchPhase::Playing) return false;
    const Team &team = *world.team;
    if (team.livingUnits() < 2) return false;
    // Local units with health 0 are passed over: with units 0 and 1 local and fallen, and computer
    // units 2 and 3 standing, the answer is true.
    for (int unit = 0; unit < team.unitCount && unit < kMaxUnits; ++unit)
        if (session.seats.ofUnit[unit] == kLocalSeat && team.units[unit].health != 0) return false;
    return true;
}
