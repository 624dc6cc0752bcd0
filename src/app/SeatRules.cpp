/*
 * Merges the computer's keys into a step's input when the current unit has its seat.
 */
#include "app/SeatRules.h"

#include "combat/Team.h"

bool Seats::changeHands() const {
    for (Seat seat : ofUnit)
        if (seat != kLocalSeat) return true;
    return false;
}

void admitSeatKeys(FrameInput &input, const FrameInput *computer, const Seats &seats, const Team &team) {
    const int unit = team.currentUnit;
    // With fewer than two units living, the computer's keys are no longer copied in.
    const bool decided = team.livingUnits() < 2;
    if (computer && !decided && unit >= 0 && unit < kMaxUnits && seats.ofUnit[unit] == kComputerSeat) {
        input.seat = kComputerSeat;
        input.left = computer->left;
        input.right = computer->right;
        input.fire = computer->fire;
    }
    // Comes after the copy, so the computer's fire is cleared too.
    if (seats.changeHands() && team.shotInFlight) input.fire = false;
}
