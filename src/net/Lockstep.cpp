/*
 * Runs the bookkeeping shared by every side at the start of a step. beginStep applies due
 * takeovers first, so leadingSeat already reads the changed seatOfUnit_. Once end or leave has set
 * over_, leads() is false.
 */
#include "net/Lockstep.h"

#include <cstdio>

#include "combat/Team.h"
#include "net/Transport.h"
#include "replay/WorldHash.h"

uint8_t leadingSeat(const Team &team, const uint8_t seatOfUnit[kNetUnits]) {
    const int unit = team.currentUnit;
    if (team.livingUnits() < 2 || unit < 0 || unit >= kNetUnits) return 0;
    const uint8_t seat = seatOfUnit[unit];
    return seat == kSeatOfComputer ? 0 : seat;
}

void Lockstep::beginStep(int step, const Team &team) {
    if (step == lastBegun_) return;
    lastBegun_ = step;
    takeoversDue(step, team);
    leader_ = leadingSeat(team, seatOfUnit_);
    const bool turnChanged = team.currentUnit != lastUnit_;
    lastUnit_ = team.currentUnit;
    // With an interval of 256, steps 256 and 512 compare hashes even when the turn has not passed.
    if (step > 0 && (step % kHashInterval == 0 || turnChanged)) worldHashAt(step, hashWorld());
}

bool Lockstep::takePauseRequest() {
    const bool requested = pauseRequested_;
    pauseRequested_ = false;
    return requested;
}

void Lockstep::leave() {
    over_ = true;
    overStatus_ = 0;
}

void Lockstep::end(int status, const std::string &line) {
    // The first ending stands: a later one neither replaces the status nor prints its line.
    if (over_) return;
    over_ = true;
    overStatus_ = status;
    say(line);
}

void Lockstep::takeOver(uint8_t seat) {
    for (int unit = 0; unit < kNetUnits; ++unit)
        if (seatOfUnit_[unit] == seat) {
            seatOfUnit_[unit] = kSeatOfComputer;
            if (seat_ == 0) takenUnits_ |= 1u << unit;
        }
}
