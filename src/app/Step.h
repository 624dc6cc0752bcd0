#pragma once

struct Session;

// One step of the game, the same for every way of playing: unless paused,
// the frame (drawn, or taken without drawing, with the way of play's seams);
// then one drain's input from this machine's seat and the computer's, taken
// by the rules of play, handed to the recording and applied; then the rules
// between steps (guided play's match, a replay's check, the music); and last
// a pause toggled by the input. Returns false once the session has ended.
bool runStep(Session &session, bool drawn);
