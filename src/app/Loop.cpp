/*
 * Runs the session in batches sized by its pacing until a step ends it.
 */
#include "app/Loop.h"

#include "app/Pacing.h"
#include "app/Session.h"
#include "app/Step.h"

bool runDueSteps(Session &session) {
    const StepBatch batch = session.pacing->nextBatch();
    // A batch cut short never reaches its last index, so none of its steps is drawn.
    for (int i = 0; i < batch.steps && !session.ended && session.pacing->mayTakeStep(); ++i)
        runStep(session, batch.drawLast && i == batch.steps - 1);
    return !session.ended;
}

void runLoop(Session &session) {
    while (runDueSteps(session)) {
    }
}
