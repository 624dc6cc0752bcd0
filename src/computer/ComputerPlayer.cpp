/*
 * Plays a turn as a small state machine asked once a frame: wait for a turn it may play, think in
 * slices, hand out the planned keys, then wait again. The cases fall through on purpose, so a call
 * that finishes one stage goes straight on to the next; the first scheduled keys go out in the
 * very call that completes the plan.
 */
#include "computer/ComputerPlayer.h"

#include "combat/Team.h"
#include "shell/World.h"

namespace {

// A different error sequence for every turn of every world.
uint64_t errorSeedFor(uint64_t worldNumber, int turn) {
    // Unsigned arithmetic wraps, which is well defined; turn + 1 keeps the second term from
    // vanishing on turn 0.
    return worldNumber * 0x9E3779B97F4A7C15ull + uint64_t(turn + 1) * 0xD1B54A32D192ED03ull;
}

}  // namespace

ComputerPlayer::ComputerPlayer(uint32_t units, Level level, uint64_t worldNumber, int stepsPerFrame)
    : units_(units), level_(level), worldNumber_(worldNumber), stepsPerFrame_(stepsPerFrame) {}

HeldKeys ComputerPlayer::nextFrame() {
    const Team &team = *world.team;
    switch (state_) {
        case State::Released:
            // The frame after the release fired the shot; wait for it to end.
            state_ = State::Watching;
            [[fallthrough]];
        case State::Watching:
            if (world.quitRequested || team.shotInFlight || !plays(team.currentUnit) ||
                team.units[team.currentUnit].health == 0 || team.livingUnits() < 2)
                return HeldKeys();
            // Seeded with the count before it is raised, so the first plan uses turn 0.
            planner_.begin(settingsFor(level_), errorSeedFor(worldNumber_, turnsPlanned_));
            ++turnsPlanned_;
            state_ = State::Thinking;
            [[fallthrough]];
        case State::Thinking: {
            if (!planner_.think(stepsPerFrame_)) return HeldKeys();
            KeySchedule schedule;
            schedule.waitFrames = kWaitFrames;
            schedule.turnFrames = planner_.plan().turnFrames;
            schedule.pauseFrames = kPauseFrames;
            schedule.chargeFrames = planner_.plan().chargeFrames;
            keys_.start(schedule);
            ++plansMade_;
            state_ = State::Playing;
            [[fallthrough]];
        }
        case State::Playing: {
            const HeldKeys keys = keys_.next();
            if (keys_.released()) state_ = State::Released;
            return keys;
        }
    }
    return HeldKeys();
}
