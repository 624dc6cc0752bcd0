#pragma once

#include <chrono>
#include <cstdint>

#include "app/StepClock.h"

// How many steps the loop takes at a time, and whether the last is drawn.
struct StepBatch {
    int steps;      // 0: none is due yet
    bool drawLast;  // the batch's last step is drawn and shown; the others never are
};

// How the one loop is paced: a value it is given, not a choice made inside
// the step. The step asks it only for the rest at the end of each frame
// (and in place of a frame while paused); the loop asks it for each batch.
// A pacing that waits for a peer's input would answer 0 steps until the
// input is in; one for a browser's animation frame would never sleep.
class Pacing {
public:
    virtual ~Pacing() = default;
    virtual StepBatch nextBatch() = 0;
    // After the frame's picture is shown and the pointer put back.
    virtual void restAfterFrame() {}
    // Before each step of a batch: false stops the batch there (a network
    // game whose next step's input is not in yet, or whose turn passed).
    virtual bool mayTakeStep() { return true; }
};

// One drawn step at a time with a fixed rest in each frame: the game's own
// 8 ms, or less to watch a replay faster.
class FrameRestPacing : public Pacing {
public:
    explicit FrameRestPacing(uint32_t restMs = kClassicRestMs) : restMs_(restMs) {}
    StepBatch nextBatch() override { return StepBatch{1, true}; }
    void restAfterFrame() override;

    static constexpr uint32_t kClassicRestMs = 8;

private:
    uint32_t restMs_;
};

// Watching a replay at speed N: N steps a picture, the first N - 1 not
// drawn, and the game's own rest once a picture, so that speed N goes N
// times the recorded pace however long a picture takes to draw. Speed 1 is
// the classic frame: one drawn step and its 8 ms.
class ReplayPacing : public Pacing {
public:
    explicit ReplayPacing(int stepsPerPicture) : steps_(stepsPerPicture < 1 ? 1 : stepsPerPicture) {}
    StepBatch nextBatch() override;
    // Each step of the batch (drawn, undrawn or paused) comes here once; the last rests.
    void restAfterFrame() override;

private:
    int steps_;
    int untilRest_ = 0;  // steps of the batch still to come
};

// 110 steps a second of real time whatever the display manages, up to
// kMaxStepsPerPicture a picture, only the last drawn (guided play). The first
// batch is one step at once, as the classic game draws before any event.
// With `sleeps` false it never waits: a batch of 0 steps says none is due.
class StepClockPacing : public Pacing {
public:
    explicit StepClockPacing(bool sleeps = true) : sleeps_(sleeps) {}
    StepBatch nextBatch() override;
    const StepClock &clock() const { return clock_; }

private:
    using Clock = std::chrono::steady_clock;
    StepClock clock_;
    Clock::time_point last_{};
    bool started_ = false;
    bool sleeps_;
};

// As fast as the machine goes, nothing drawn: a replay checked without a window.
class UnpacedPacing : public Pacing {
public:
    StepBatch nextBatch() override { return StepBatch{kStepsPerBatch, false}; }
    static constexpr int kStepsPerBatch = 1000;
};
