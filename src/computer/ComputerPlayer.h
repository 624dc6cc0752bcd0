#pragma once

#include <cstdint>

#include "computer/KeySchedule.h"
#include "computer/Level.h"
#include "computer/ShotPlanner.h"

// Shell steps of thinking per frame: about 2 ms here (see docs/computer.md).
// A count, not a clock, so the same world gives the same game on any machine.
constexpr int kThinkStepsPerFrame = 20000;
// Frames with nothing held once the plan is made, before the barrel turns.
constexpr int kWaitFrames = 40;
// Frames with nothing held between the turn and the charge.
constexpr int kPauseFrames = 15;

// The computer at the keys of the units it plays. Asked once a frame, where
// the keyboard is read, for the keys it holds in the next frame. When one of
// its units has the turn and no shot is under way it plans, a slice of
// thinking a frame with nothing held; then it plays the plan's keys; then it
// holds nothing until the shot is over. It reads the world and never writes
// it: everything it does to the game goes through the keys.
class ComputerPlayer {
public:
    // `units`: bit i set when the computer plays unit i. `worldNumber` and the
    // number of turns it has planned seed each turn's error, so a world and a
    // level always give the same game.
    ComputerPlayer(uint32_t units, Level level, uint64_t worldNumber, int stepsPerFrame = kThinkStepsPerFrame);

    bool plays(int unit) const { return unit >= 0 && unit < 32 && ((units_ >> unit) & 1u); }
    // From the next frame on it plays these units too (a player who left).
    void takeOver(uint32_t units) { units_ |= units; }
    HeldKeys nextFrame();

    bool thinking() const { return state_ == State::Thinking; }
    int turnsPlanned() const { return turnsPlanned_; }  // plans begun
    int plansMade() const { return plansMade_; }        // plans finished: their keys are being played
    const ShotPlanner &planner() const { return planner_; }
    ShotPlanner &planner() { return planner_; }

private:
    enum class State { Watching, Thinking, Playing, Released };

    uint32_t units_;
    Level level_;
    uint64_t worldNumber_;
    int stepsPerFrame_;
    State state_ = State::Watching;
    int turnsPlanned_ = 0;
    int plansMade_ = 0;
    ShotPlanner planner_;
    ScheduledKeys keys_;
};
