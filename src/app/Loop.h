#pragma once

struct Session;

// The steps that the session's pacing says are due now, the last of them
// drawn when it says so. False once the session has ended. A caller that may
// not block (a browser's animation frame) calls this once each time, with a
// pacing that never sleeps.
bool runDueSteps(Session &session);
// Steps until the session ends: the one loop of every way of playing.
void runLoop(Session &session);
