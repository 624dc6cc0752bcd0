#pragma once

#include <optional>

#include "app/Pacing.h"

class Lockstep;
struct Session;

// The pace of a network game. While this side leads, the steady step clock
// (110 steps a second, whatever the display); otherwise the steps whose
// input the network has given, up to kMaxStepsPerPicture a picture, or far
// more without drawing while a late spectator catches up. With no input in,
// no step: it waits on the network a little and answers 0.
class NetPacing : public Pacing {
public:
    // `leftAsked` says whether this side's person asked to leave while it
    // waited (no step drains the events then).
    NetPacing(Lockstep &lockstep, const Session &session, bool (*leftAsked)())
        : lockstep_(lockstep), session_(session), leftAsked_(leftAsked) {}
    StepBatch nextBatch() override;
    bool mayTakeStep() override;

    // Steps behind the leader beyond which a follower stops drawing to catch up.
    static constexpr int kCatchUpSteps = 220;
    static constexpr int kCatchUpBatch = 1000;
    // How long a follower waits on the network for input before it looks again.
    static constexpr int kWaitMs = 5;

private:
    Lockstep &lockstep_;
    const Session &session_;
    bool (*leftAsked_)();
    std::optional<StepClockPacing> clock_;  // while this side leads
};
