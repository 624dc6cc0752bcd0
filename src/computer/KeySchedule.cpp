/*
 * Plays a key schedule back by counting frames and finding which stretch the current one falls in.
 */
#include "computer/KeySchedule.h"

#include <cstdlib>

void ScheduledKeys::start(const KeySchedule &schedule) {
    schedule_ = schedule;
    frame_ = 0;
}

int ScheduledKeys::length() const {
    // The added 1 is the release: a wait of 40, turn of -10, pause of 15 and charge of 30 take 96
    // frames.
    return schedule_.waitFrames + std::abs(schedule_.turnFrames) + schedule_.pauseFrames + schedule_.chargeFrames + 1;
}

bool ScheduledKeys::released() const {
    return frame_ >= length();
}

HeldKeys ScheduledKeys::next() {
    HeldKeys keys;
    if (released()) return keys;
    int f = frame_++;
    if (f < schedule_.waitFrames) return keys;
    f -= schedule_.waitFrames;
    const int turn = std::abs(schedule_.turnFrames);
    if (f < turn) {
        keys.left = schedule_.turnFrames < 0;
        keys.right = schedule_.turnFrames > 0;
        return keys;
    }
    f -= turn + schedule_.pauseFrames;
    // A negative f is still in the pause; f equal to chargeFrames is the release frame.
    keys.fire = f >= 0 && f < schedule_.chargeFrames;
    return keys;
}
