#pragma once

#include "input/InputSource.h"

class ComputerPlayer;
class Lockstep;

// This machine's seat in a network game: the keys of a step it leads come
// from its person (or its computer, for the units it was asked to play or
// has taken over) and go to the others; the keys of any other step are the
// leading side's, as the network gave them. Quit and the mouse stay local:
// leaving is a disconnection, and the view is each machine's own.
class LockstepSeat : public InputSource {
public:
    // `step` and `paused` are the session's: the step being taken, and
    // whether the world stands still (the computer is then not asked).
    LockstepSeat(Lockstep &lockstep, InputSource &local, ComputerPlayer &computer, const int &step, const bool &paused)
        : lockstep_(lockstep), local_(local), computer_(computer), step_(step), paused_(paused) {}
    bool next(FrameInput &input) override;

private:
    Lockstep &lockstep_;
    InputSource &local_;
    ComputerPlayer &computer_;
    const int &step_;
    const bool &paused_;
    bool inPart_ = false;  // the drain goes on in more parts: same keys, no pause
    uint8_t partKeys_ = 0;
};
