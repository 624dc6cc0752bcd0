/*
 * Picks the current unit's shot by simulating candidate shots on a scratch world, spread over many
 * short slices. begin() records the units and queues a coarse grid; each pass of think() then
 * launches a queued shot, moves the shell in flight one step, or goes on to the next phase. A
 * finished flight goes through endFlight() to consider(), which keeps the best shot and the
 * centres the refinement starts from. All phases end in finish(), which fills the plan and stops
 * the loop. begin() has to run before anything else here.
 */
#include "computer/ShotPlanner.h"

#include <algorithm>

#include "combat/Team.h"
#include "shell/World.h"

void ShotPlanner::begin(const SearchSettings &settings, uint64_t errorSeed) {
    settings_ = settings;
    const Team &team = *world.team;
    const Unit &unit = team.units[team.currentUnit];
    field_ = Battlefield();
    field_.unitCount = std::min(team.unitCount, Battlefield::kMaxUnits);
    field_.shooter = team.currentUnit;
    for (int i = 0; i < field_.unitCount; ++i) {
        field_.x[i] = team.units[i].x;
        field_.y[i] = team.units[i].y;
        field_.alive[i] = team.units[i].health != 0;
    }

    // Built before the sizes below are taken and the coarse grid is queued, as both depend on the
    // number of angles.
    choices_.build(unit.aimAngle, unit.x, unit.y);
    scratch_.capture();
    seedRandom(errorRandom_, errorSeed);
    nextRandom(errorRandom_);  // the first draw after seeding shows the seed's low bits most
    errorDraws_ = 0;

    // One slot per pair of angle and charge: 75 angles and 110 charges make 8250. No pair is
    // queued twice by queue(), so the reserved room is enough for every phase.
    const size_t all = size_t(choices_.aimCount()) * size_t(ShotChoices::chargeFrameCount());
    flown_.assign(all, 0);
    queue_.reserve(all);
    queue_.clear();
    next_ = 0;
    haveBest_ = false;
    centreCount_ = 0;
    flying_ = false;
    flights_ = 0;
    steps_ = 0;
    plan_ = Plan();
    phase_ = Phase::Coarse;
    queueCoarse();
}

bool ShotPlanner::think(int stepBudget) {
    if (phase_ == Phase::Done) return true;
    ScratchScope scope(scratch_);
    while (stepBudget > 0 && phase_ != Phase::Done) {
        // Each pass costs one, a launch or a change of phase included, so a slice ends even when
        // no shell moves. A budget of 3 covers a launch and two steps.
        --stepBudget;
        if (!flying_) {
            // A phase may queue nothing new; the next pass then finds the queue empty again and
            // moves on.
            if (next_ == queue_.size()) {
                nextPhase();
            } else {
                startFlight(queue_[next_++]);
            }
            continue;
        }
        const int result = scratch_.step(shell_);
        ++flightSteps_;
        ++steps_;
        // A flight cut off at the cap still carries kShellFlying, which scoreShot() ranks as
        // endless.
        if (result != kShellFlying || flightSteps_ >= kMaxFlightSteps) endFlight(result);
    }
    return phase_ == Phase::Done;
}

bool ShotPlanner::flown(const Candidate &c) const {
    // Charges start at 1, hence the minus one: with 110 charges, angle 2 and charge 5 give 2 * 110
    // + 4 = 224.
    return flown_[size_t(c.aim) * size_t(ShotChoices::chargeFrameCount()) + size_t(c.charge - 1)] != 0;
}

void ShotPlanner::markFlown(const Candidate &c) {
    flown_[size_t(c.aim) * size_t(ShotChoices::chargeFrameCount()) + size_t(c.charge - 1)] = 1;
}

// Each shot once a turn: the refinement's neighbourhoods overlap, and the sweep takes what is left.
void ShotPlanner::queue(const Candidate &c) {
    // Neighbours of a centre at the edge can fall outside the grid. They must be dropped before
    // flown(), which indexes without a check.
    if (c.aim < 0 || c.aim >= choices_.aimCount() || c.charge < 1 || c.charge > ShotChoices::chargeFrameCount())
        return;
    if (flown(c)) return;
    // Marked on queueing rather than on landing, so a second request in the same phase is dropped
    // too.
    markFlown(c);
    queue_.push_back(c);
}

void ShotPlanner::startFlight(const Candidate &c) {
    scratch_.restore();
    const int shooter = field_.shooter;
    launchShell(shell_, field_.x[shooter], field_.y[shooter], choices_.aimAt(c.aim).aim,
                ShotChoices::chargeAfter(c.charge));
    current_ = c;
    flying_ = true;
    flightSteps_ = 0;
    ++flights_;
}

void ShotPlanner::endFlight(int result) {
    flying_ = false;
    ShotOutcome outcome;
    outcome.result = result;
    outcome.steps = flightSteps_;
    outcome.x = shell_.x;
    outcome.y = shell_.y;
    outcome.treesHit = scratch_.treesHit();
    // Needs the result and landing point set above; only a strike on rock kills.
    countKills(field_, outcome);
    consider(current_, outcome);
}

void ShotPlanner::consider(const Candidate &c, const ShotOutcome &outcome) {
    if (phase_ == Phase::Error) {
        // A miss on purpose, but never one that kills the shooter or flies for
        // ever, nor, where the level says so, one that hits after all.
        const bool ends = outcome.result == kShellHitRock || outcome.result == kShellSank;
        const bool misses = !settings_.missSparesEnemies || enemiesKilled(field_, outcome) == 0;
        if (ends && misses && !killsShooter(field_, outcome))
            finish(c, outcome, true);
        else if (!queueErrorShot())
            finish(best_.shot, best_.outcome, false);
        return;
    }

    const Scored scored{c, scoreShot(field_, outcome), outcome};
    // A tie keeps the shot found first.
    if (!haveBest_ || scored.score > best_.score) {
        best_ = scored;
        haveBest_ = true;
    }
    if (phase_ == Phase::Coarse) {
        // Insertion into the short list of the coarse pass's best, best first.
        const int keep = std::min(settings_.refineAround, kMaxRefineCentres);
        int at = centreCount_;
        while (at > 0 && centres_[at - 1].score < scored.score) --at;
        if (at < keep) {
            for (int i = std::min(centreCount_, keep - 1); i > at; --i) centres_[i] = centres_[i - 1];
            centres_[at] = scored;
            centreCount_ = std::min(centreCount_ + 1, keep);
        }
    }
    if (phase_ == Phase::Sweep && enemiesKilled(field_, best_.outcome) > 0 && !killsShooter(field_, best_.outcome))
        next_ = queue_.size();  // the sweep looks for a kill, not for the best kill
}

void ShotPlanner::nextPhase() {
    queue_.clear();
    next_ = 0;
    switch (phase_) {
        case Phase::Coarse:
            phase_ = Phase::Refine;
            queueRefinement();
            return;
        case Phase::Refine:
            if (settings_.sweepForKill &&
                (enemiesKilled(field_, best_.outcome) == 0 || killsShooter(field_, best_.outcome))) {
                phase_ = Phase::Sweep;
                queueSweep();
                return;
            }
            break;
        case Phase::Sweep:
            break;
        case Phase::Error:
        case Phase::Done:
            finish(best_.shot, best_.outcome, false);
            return;
    }
    phase_ = Phase::Error;
    if (!queueErrorShot()) finish(best_.shot, best_.outcome, false);
}

// Every stride-th angle and charge, and the last of each, so the grid's
// corners reach the range ends and the full charge.
void ShotPlanner::queueCoarse() {
    const int aims = choices_.aimCount(), charges = ShotChoices::chargeFrameCount();
    // A stride of 0 would never advance the loops below.
    const int aimStride = std::max(1, settings_.aimStride), chargeStride = std::max(1, settings_.chargeStride);
    // Ten angles with a stride of 4 give 0, 4, 8 and 9.
    for (int a = 0;; a = std::min(a + aimStride, aims - 1)) {
        for (int k = std::min(chargeStride, charges);; k = std::min(k + chargeStride, charges)) {
            queue({a, k});
            if (k == charges) break;
        }
        if (a == aims - 1) break;
    }
}

// Around each of the coarse pass's best, every shot up to the next grid point.
void ShotPlanner::queueRefinement() {
    // One short of the stride, since the grid already flew the next point: a stride of 4 reaches 3
    // either way.
    const int aimReach = std::max(0, settings_.aimStride - 1);
    const int chargeReach = std::max(0, settings_.chargeStride - 1);
    for (int i = 0; i < centreCount_; ++i) {
        const Candidate centre = centres_[i].shot;
        for (int da = -aimReach; da <= aimReach; ++da)
            for (int dc = -chargeReach; dc <= chargeReach; ++dc) queue({centre.aim + da, centre.charge + dc});
    }
}

void ShotPlanner::queueSweep() {
    for (int a = 0; a < choices_.aimCount(); ++a)
        for (int k = 1; k <= ShotChoices::chargeFrameCount(); ++k) queue({a, k});
}

// The first call decides whether this turn misses at all; each call draws
// one moved shot to fly.
bool ShotPlanner::queueErrorShot() {
    if (settings_.aimError <= 0 && settings_.chargeError <= 0) return false;
    // Decided on the first call only; later calls come from a moved shot that was turned down.
    if (errorDraws_ == 0 && choiceForDraw(nextRandom(errorRandom_), kPercent) >= settings_.missPercent) return false;
    auto draw = [this](int reach) {
        return reach > 0 ? choiceForDraw(nextRandom(errorRandom_), 2 * reach + 1) - reach : 0;
    };
    // The count runs over the whole turn, not per call, and includes draws that land back on the
    // best shot.
    while (errorDraws_ < kMaxErrorDraws) {
        ++errorDraws_;
        const Candidate c{std::clamp(best_.shot.aim + draw(settings_.aimError), 0, choices_.aimCount() - 1),
                          std::clamp(best_.shot.charge + draw(settings_.chargeError), 1,
                                     ShotChoices::chargeFrameCount())};
        if (c.aim == best_.shot.aim && c.charge == best_.shot.charge) continue;  // an error of nothing
        queue_.clear();
        next_ = 0;
        // Put in directly, because queue() would refuse a shot that an earlier phase has flown.
        queue_.push_back(c);
        return true;
    }
    return false;
}

void ShotPlanner::finish(const Candidate &c, const ShotOutcome &outcome, bool missedOnPurpose) {
    const AimChoice &aim = choices_.aimAt(c.aim);
    plan_.turnFrames = aim.turnFrames;
    plan_.chargeFrames = c.charge;
    plan_.aim = aim.aim;
    plan_.power = ShotChoices::chargeAfter(c.charge);
    plan_.predicted = outcome;
    plan_.missedOnPurpose = missedOnPurpose;
    // Ends the loop in think(), so this comes after the plan is filled.
    phase_ = Phase::Done;
}

const ScratchWorld &ShotPlanner::playPlanOnScratch() {
    ScratchScope scope(scratch_);
    scratch_.restore();
    Shell shell{};
    launchShell(shell, field_.x[field_.shooter], field_.y[field_.shooter], plan_.aim, plan_.power);
    int result = kShellFlying;
    for (int steps = 0; steps < kMaxFlightSteps && result == kShellFlying; ++steps) result = scratch_.step(shell);
    // Only a strike leaves a blast; after a splash or a capped flight the sets show just the
    // flight's own changes.
    if (result == kShellHitRock) scratch_.strike(shell.x, shell.y);
    return scratch_;
}

ShotOutcome ShotPlanner::flyNow(int aimIndex, int chargeFrames) {
    ScratchScope scope(scratch_);
    scratch_.restore();
    Shell shell{};
    launchShell(shell, field_.x[field_.shooter], field_.y[field_.shooter], choices_.aimAt(aimIndex).aim,
                ShotChoices::chargeAfter(chargeFrames));
    ShotOutcome outcome;
    outcome.result = kShellFlying;
    // The same cap as in think(), so both report an endless shot alike.
    while (outcome.steps < kMaxFlightSteps && outcome.result == kShellFlying) {
        outcome.result = scratch_.step(shell);
        ++outcome.steps;
    }
    outcome.x = shell.x;
    outcome.y = shell.y;
    outcome.treesHit = scratch_.treesHit();
    countKills(field_, outcome);
    return outcome;
}
