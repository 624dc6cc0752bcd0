#pragma once

#include "app/Pacing.h"

struct Session;

// Steps a picture while the computers' turns are fast-forwarded: at 60
// pictures a second about ten times the steady pace, and most of the steps
// undrawn, so a slow display gains as much.
constexpr int kFastForwardStepsPerPicture = 20;

// Guided play's pace with a fast-forward: once the person has no unit left
// standing and the computers play on, F takes their turns as fast as the
// machine shows pictures, kFastForwardStepsPerPicture steps each, with no
// wait and only the last drawn. It is only a pace: the steps are the same
// steps (an undrawn step leaves the world as a drawn one does), so the game,
// its recording and its end are what they would be without it. F again, a
// pause, or the round's end goes back to the steady pace.
class FastForwardPacing : public Pacing {
public:
    explicit FastForwardPacing(Pacing &steady) : steady_(steady) {}
    StepBatch nextBatch() override;
    void restAfterFrame() override;

    // F pressed: fast-forward on, or off again. Counts only while allowed.
    void toggle() { asked_ = allowed_ && !asked_; }
    // After each step: whether the computers now play on alone. Once not,
    // the fast-forward ends, and a later turn of play must ask again.
    void allow(bool allowed);
    bool on() const { return asked_ && allowed_; }

private:
    Pacing &steady_;
    bool asked_ = false;
    bool allowed_ = false;
};

// True when the game of `session` is one fast-forward may take: guided play
// with the computer, not paused, the round undecided, and no unit of this
// machine's person standing.
bool computersPlayOn(const Session &session);
