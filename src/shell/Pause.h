#pragma once

// A pause, in a start with options: the world stands still because no frame
// runs (every change to the world happens in a frame, or in the events
// between frames, which the pause keeps from the game). The sound is paused
// and the pointer given back; the picture shown stays, drawn again from a
// copy when the window must be drawn again (exposed, resized, switched).
//
// Keys pressed or released during the pause never reach the game. On
// resuming, the held flags are set from what the keyboard holds at that
// moment and the pointer is put back at its centre, so nothing done while
// paused turns the barrel, charges, fires or turns the camera. A Return held
// before the pause and released during it fires on the first frame after,
// as any release does; a Return still held goes on charging.
extern bool gamePaused;

// The P or Pause key while playing: stops sound and pointer, keeps the picture.
void pauseGame();
// The main loop's seam after each frame's events: returns at once unless
// paused; otherwise sleeps on the event queue until P or Pause resumes, or
// Escape or closing the window quits.
void waitWhilePaused();
