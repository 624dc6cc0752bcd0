#include "computer/ComputerSource.h"

#include "combat/Team.h"
#include "computer/ComputerPlayer.h"
#include "shell/World.h"

ComputerSource::ComputerSource(InputSource &person, ComputerPlayer &computer) : person_(person), computer_(computer) {}

bool ComputerSource::next(FrameInput &input) {
    if (!person_.next(input)) return false;
    if (!drainStarted_) {
        keys_ = computer_.nextFrame();
        drainStarted_ = true;
    }
    const Team &team = *world.team;
    // Once the round is decided the computer lets go of the keys, so that the
    // person's Return answers the result, whoever fired the last shot.
    if (computer_.plays(team.currentUnit) && team.livingUnits() >= 2) {
        input.left = keys_.left;
        input.right = keys_.right;
        input.fire = keys_.fire;
    } else if (team.shotInFlight) {
        input.fire = false;
    }
    return true;
}
