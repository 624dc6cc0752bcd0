#pragma once

#include <cstdint>
#include <vector>

#include "combat/Shell.h"
#include "computer/Level.h"
#include "computer/ScratchWorld.h"
#include "computer/ShotChoices.h"
#include "computer/ShotScore.h"
#include "shell/Random.h"

// A flight that has not ended after this many steps is taken to orbit for
// ever: some do, and the game has no limit of its own.
constexpr int kMaxFlightSteps = 3000;

// The shot to play: what to hold, and what the planner saw it do.
struct Plan {
    int turnFrames = 0;     // Left held for -turnFrames frames when negative, Right when positive
    int chargeFrames = 0;   // Return held this many frames, then released
    float aim = 0;          // the barrel angle the turn leaves
    float power = 0;        // the charge the release fires
    ShotOutcome predicted;  // the flight of exactly this shot
    bool missedOnPurpose = false;  // the level's error moved it off the best shot found
};

// Finds the current unit's shot by flying candidates with the game's own
// shell step over a scratch copy of the world (ScratchWorld), a coarse grid
// of angles and charges first and then every shot around its best points
// (Level). The work is cut into slices of a given number of shell steps, so
// the frame loop can go on between them; the scratch world is installed only
// inside a slice. Candidates, results and the flight in progress live here
// between slices; nothing is allocated after begin().
class ShotPlanner {
public:
    // Starts planning for the current unit of world.team on the world as it is
    // now; `errorSeed` seeds the level's error. Allocates only when the world's
    // sets are larger than at the last begin().
    void begin(const SearchSettings &settings, uint64_t errorSeed);
    // Flies candidates for at most `stepBudget` shell steps (a launch counts
    // as one). True once the plan is made; then it does nothing more.
    bool think(int stepBudget);

    bool ready() const { return phase_ == Phase::Done; }
    const Plan &plan() const { return plan_; }

    // The world's rock and tree sets as the plan's shot will leave them: its
    // flight and, after a strike, the blast, played on the scratch world.
    // After ready(); ends the use of the scratch world for this turn.
    const ScratchWorld &playPlanOnScratch();

    const Battlefield &battlefield() const { return field_; }
    const ShotChoices &choices() const { return choices_; }
    int flightsFlown() const { return flights_; }
    int64_t stepsFlown() const { return steps_; }

    // One shot flown to its end on the scratch world at once, for tests and
    // tools: the outcome of holding the keys of (aim index, charge frames).
    ShotOutcome flyNow(int aimIndex, int chargeFrames);

private:
    enum class Phase { Coarse, Refine, Sweep, Error, Done };
    struct Candidate {
        int aim;     // index into choices_
        int charge;  // frames of Return, 1 to ShotChoices::chargeFrameCount()
    };
    struct Scored {
        Candidate shot;
        double score;
        ShotOutcome outcome;
    };
    static constexpr int kMaxRefineCentres = 8;
    static constexpr int kMaxErrorDraws = 6;  // then the best shot is played after all
    static constexpr int kPercent = 100;

    bool flown(const Candidate &c) const;
    void markFlown(const Candidate &c);
    void queue(const Candidate &c);
    void startFlight(const Candidate &c);
    void endFlight(int result);
    void consider(const Candidate &c, const ShotOutcome &outcome);
    void nextPhase();
    void queueCoarse();
    void queueRefinement();
    void queueSweep();
    bool queueErrorShot();  // false when the error leaves the shot where it was
    void finish(const Candidate &c, const ShotOutcome &outcome, bool missedOnPurpose);

    SearchSettings settings_{};
    Phase phase_ = Phase::Done;
    ScratchWorld scratch_;
    ShotChoices choices_;
    Battlefield field_;
    Random errorRandom_{};
    int errorDraws_ = 0;

    std::vector<Candidate> queue_;   // this phase's shots, flown in order
    size_t next_ = 0;
    std::vector<uint8_t> flown_;     // by aim x charge: flown this turn
    Scored best_{};                  // the best shot so far
    bool haveBest_ = false;
    Scored centres_[kMaxRefineCentres] = {};  // the coarse pass's best, best first
    int centreCount_ = 0;

    bool flying_ = false;
    Candidate current_{};
    Shell shell_{};
    int flightSteps_ = 0;

    Plan plan_;
    int flights_ = 0;
    int64_t steps_ = 0;
};
