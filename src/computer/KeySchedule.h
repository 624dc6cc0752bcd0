#pragma once

// The keys a planned shot is played with, frame by frame, in this order:
// nothing, an arrow, nothing, Return, and the release that fires. The
// pauses let a player watch the barrel turn and the charge bar grow.
struct KeySchedule {
    int waitFrames = 0;    // nothing held before the barrel turns
    int turnFrames = 0;    // Left held for -turnFrames frames when negative, Right for turnFrames when positive
    int pauseFrames = 0;   // nothing held between the turn and the charge
    int chargeFrames = 0;  // Return held; the next frame releases it, and that frame fires
};

// The keys held in one frame.
struct HeldKeys {
    bool left = false;
    bool right = false;
    bool fire = false;
};

// Hands out a schedule's keys one frame at a time.
class ScheduledKeys {
public:
    void start(const KeySchedule &schedule);
    // The keys for the next frame; nothing once the release has been given.
    HeldKeys next();
    // True once the frame that releases Return has been handed out.
    bool released() const;
    // Frames the whole schedule takes, the release included.
    int length() const;

private:
    KeySchedule schedule_;
    int frame_ = 0;  // frames handed out
};
