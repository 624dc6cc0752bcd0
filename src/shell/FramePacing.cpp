/*
 * Supplies the functions that end a frame, grouped as tables of pointers; the warp reads
 * pointerCentre at each call.
 */
#include "shell/FramePacing.h"

#include <SDL.h>

#include "shell/PointerCentre.h"

namespace {

constexpr Uint32 kFrameSleepMs = 8;

void swapBuffers() { SDL_GL_SwapBuffers(); }
void warpToCentre() { SDL_WarpMouse(pointerCentre.x, pointerCentre.y); }
void sleepOneFrame() { SDL_Delay(kFrameSleepMs); }
void nothing() {}

}  // namespace

const FramePacing kClassicPacing = {swapBuffers, warpToCentre, sleepOneFrame};
const FramePacing kUnseenPacing = {nothing, nothing, nothing};
// A writable table of its own: changing it leaves kClassicPacing as it was.
FramePacing framePacing = {swapBuffers, warpToCentre, sleepOneFrame};
