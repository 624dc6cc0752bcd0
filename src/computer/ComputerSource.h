#pragma once

#include "input/InputSource.h"

class ComputerPlayer;

// The computer's seat: once a step, the keys it holds for the units it
// plays, from seat kComputerSeat. It gives no quit, pause or mouse read;
// which seat's keys the game takes in a step is a rule of play, not the
// source's (app/SeatRules.h), and whatever is applied is what a recording
// keeps, so the game replays without the computer.
class ComputerSource : public InputSource {
public:
    explicit ComputerSource(ComputerPlayer &computer) : computer_(computer) {}
    bool next(FrameInput &input) override;
    ComputerPlayer &player() { return computer_; }

private:
    ComputerPlayer &computer_;
};
