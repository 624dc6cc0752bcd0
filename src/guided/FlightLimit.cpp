#include "guided/FlightLimit.h"

#include "combat/Team.h"
#include "shell/World.h"

bool applyFlightLimit(FlightLimit &limit, Team &team) {
    if (limit.noticeSteps > 0) --limit.noticeSteps;
    if (!team.shell) {
        limit.stepsFlown = 0;
        return false;
    }
    // A shell fired in this step's controls is seen here before its first
    // move: it counts 0, and is dropped after its 2200th move.
    if (limit.stepsFlown++ < kFlightLimitSteps) return false;

    team.shell.reset();
    team.shotInFlight = 0;
    if (!team.nextTurn()) world.quitRequested = 1;
    limit.stepsFlown = 0;
    limit.noticeSteps = kFlightLimitNoticeSteps;
    return true;
}
