#pragma once

#include "computer/KeySchedule.h"
#include "input/InputSource.h"

class ComputerPlayer;

// The keyboard and mouse with the computer at the keys of its units. The
// person's source still gives quit, the mouse's reads and (taken before
// they get here) the pause and window keys; in a turn of the computer's
// units Left, Right and Return are the computer's and the person's are
// ignored, until fewer than two units live: then they are the person's
// again, so that a guided match's result waits for the person. While a
// shot is under way nobody holds Return, so no charge is ever carried from
// one turn into the next: the computer plans from no charge, and a
// person's charge would otherwise be fired by the next unit.
// Whatever is given is the input the game applies and a recording keeps,
// so the game replays without the computer.
class ComputerSource : public InputSource {
public:
    ComputerSource(InputSource &person, ComputerPlayer &computer);
    bool next(FrameInput &input) override;

private:
    InputSource &person_;
    ComputerPlayer &computer_;
    // The computer is asked once a drain, at its first part.
    bool drainStarted_ = false;
    HeldKeys keys_;
};
