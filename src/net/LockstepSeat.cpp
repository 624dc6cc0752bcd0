#include "net/LockstepSeat.h"

#include "combat/Team.h"
#include "computer/ComputerPlayer.h"
#include "net/Lockstep.h"
#include "shell/World.h"

namespace {

template <typename Held> uint8_t keysOf(const Held &held) {
    return uint8_t((held.left ? kKeyLeft : 0) | (held.right ? kKeyRight : 0) | (held.fire ? kKeyFire : 0));
}

}  // namespace

bool LockstepSeat::next(FrameInput &input) {
    if (lockstep_.over()) return false;
    if (!local_.next(input)) return false;
    uint8_t keys = partKeys_;
    if (!inPart_) {
        const Team &team = *world.team;
        computer_.takeOver(lockstep_.takenUnits());
        // Asked every step the world moves, as in a game on one machine: its plan is timed in steps.
        HeldKeys computerKeys;
        if (!paused_) computerKeys = computer_.nextFrame();
        if (lockstep_.leads()) {
            // Once the round is decided the keys are the person's, who answers the result.
            const bool computerPlays = team.livingUnits() >= 2 && computer_.plays(team.currentUnit);
            keys = computerPlays ? keysOf(computerKeys) : keysOf(input);
            if (input.pause != lockstep_.takePauseRequest()) keys |= kKeyPause;
            lockstep_.giveInput(step_, keys);
        } else {
            keys = lockstep_.takeInput(step_);
            if (input.pause) lockstep_.askPause();
        }
    } else {
        keys &= uint8_t(~kKeyPause);
    }
    input.left = keys & kKeyLeft;
    input.right = keys & kKeyRight;
    input.fire = keys & kKeyFire;
    input.pause = keys & kKeyPause;
    inPart_ = input.more;
    partKeys_ = keys;
    return true;
}
