#include "app/StepClock.h"

int stepsDue(StepClock &clock, double elapsedSeconds) {
    if (elapsedSeconds > 0) clock.owedSeconds += elapsedSeconds;
    int steps = 0;
    while (clock.owedSeconds >= kStepSeconds && steps < kMaxStepsPerPicture) {
        clock.owedSeconds -= kStepSeconds;
        ++steps;
    }
    // A stall (a dragged window, a busy machine) is forgotten past the cap.
    if (clock.owedSeconds >= kStepSeconds) {
        clock.droppedSeconds += clock.owedSeconds;
        clock.owedSeconds = 0;
    }
    return steps;
}

double secondsUntilNextStep(const StepClock &clock) {
    const double left = kStepSeconds - clock.owedSeconds;
    return left > 0 ? left : 0;
}
