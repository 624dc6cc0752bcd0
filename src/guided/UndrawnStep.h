#pragma once

// A step of the game taken without drawing it: the same frame runs, with every
// state change its drawing makes (the rim's waves, the clouds' drift, the aim
// marker's bob all advance inside their drawing), while the GL discards what
// is drawn. The frame itself must not show the picture (its pacing shows nothing).
//
// Two ways to discard: an empty scissor box (every fragment, the clear's too,
// is cut before it is written), or compiling the frame into a display list
// that is never called. docs/guided.md has the measured costs; the scissor is
// the default.

enum class UndrawnMethod { Scissor, DisplayList };

void setUndrawnMethod(UndrawnMethod method);
void beginUndrawnStep();
void endUndrawnStep();
// Frees the display list, if one was made.
void releaseUndrawnStep();
