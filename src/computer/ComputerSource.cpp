/*
 * Copies the computer player's keys for one frame into a cleared input, marked with its seat.
 */
#include "computer/ComputerSource.h"

#include "computer/ComputerPlayer.h"

bool ComputerSource::next(FrameInput &input) {
    clearFrameInput(input);
    const HeldKeys keys = computer_.nextFrame();
    input.seat = kComputerSeat;
    input.left = keys.left;
    input.right = keys.right;
    input.fire = keys.fire;
    return true;
}
