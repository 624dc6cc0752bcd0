#pragma once

// Guided play keeps the world at one speed on every display: a step is the
// game's frame of motion, taken 110 times a second of real time however many
// pictures the display manages. The clock only counts; the loop runs the steps.

constexpr double kStepsPerSecond = 110;  // the pace the game was tuned at (8 ms sleep plus drawing)
constexpr double kStepSeconds = 1 / kStepsPerSecond;
// At most this many steps per drawn picture: below 110/10 (11) pictures a
// second the game slows down instead of taking ever more steps per picture,
// which would make each picture later still (the spiral of a stall). An
// undrawn step costs a tenth of a drawn one or less (docs/guided.md), so ten
// of them add at most about one picture's time.
constexpr int kMaxStepsPerPicture = 10;

struct StepClock {
    double owedSeconds = 0;    // real time not yet covered by steps, always below one step after stepsDue
    double droppedSeconds = 0; // real time given up to the cap: the game ran that much slower
};

// Adds the real time that passed and answers how many steps are now due,
// at most kMaxStepsPerPicture; time beyond that cap is dropped, not owed.
int stepsDue(StepClock &clock, double elapsedSeconds);
// Real time until the next step is due (0 when one is due now).
double secondsUntilNextStep(const StepClock &clock);
