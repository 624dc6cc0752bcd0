#pragma once

// How a frame ends once it is drawn and its controls applied: shown, the
// pointer recentred, a rest before the next one. The classic game does all
// three; checking a replay at full speed does none, and watching one at a
// higher speed rests less.
struct FramePacing {
    void (*show)();      // puts the drawn frame on the screen
    void (*recentre)();  // puts the pointer back where mouse reads are measured from
    void (*rest)();      // waits before the next frame
};

// SDL_GL_SwapBuffers, SDL_WarpMouse(500, 500), SDL_Delay(8).
extern const FramePacing kClassicPacing;
// Does nothing at all: for frames nobody watches.
extern const FramePacing kUnseenPacing;
// What runFrame uses; the classic pacing unless a replay asks otherwise.
extern FramePacing framePacing;
