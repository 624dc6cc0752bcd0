#pragma once

// A pause, in a start with options: the world stands still because no frame
// runs (every change to the world happens in a frame, or in the events
// between frames, which the pause keeps from the game). The sound is paused
// and the pointer given back; the picture shown stays, drawn again from a
// copy when the window must be drawn again (exposed, resized, switched).
//
// Keys pressed or released during the pause never reach the game as events,
// and the pointer is put back at its centre on resuming, so nothing done while
// paused turns the camera. The first drain after resuming starts from what
// the keyboard holds then, as that frame's input, so a recording sees it
// like any other key change: a Return held before the pause and released
// during it fires when the first frame after has run, as any release does; a
// Return still held goes on charging.
extern bool gamePaused;

// The P or Pause key while playing: stops sound and pointer, keeps the picture.
void pauseGame();
// For the drain after a resume: true, with the keys held now, once.
bool takeKeysHeldAfterPause(bool &left, bool &right, bool &fire);
// The main loop's seam after each frame's events: returns at once unless
// paused; otherwise sleeps on the event queue until P or Pause resumes, or
// Escape or closing the window quits.
void waitWhilePaused();
