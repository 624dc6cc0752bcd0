#pragma once

#include "input/FrameInput.h"

class ComputerPlayer;
class InputSource;

// Records one input in the World, in the order the events came: each mouse
// read sets the buttons and turns the camera target by the pointer's
// distance from the centre, then the held keys and a quit request are set.
void applyFrameInput(const FrameInput &input);
// Takes one drain's input from a source, every part of it, and applies it.
// False when the source had nothing more to give.
bool takeInput(InputSource &source);
// The drain of a played game: the keyboard and mouse, from the keys held now.
// The extra keys of a start with options (ExtraEvents.h) are taken first and
// are no input of the game's. With computerAtKeys set, its units' turns are
// played by the computer (ComputerSource).
void drainEvents();

// Sees every input just before it is applied, the World still as the frame
// left it (a recording); null for none.
extern void (*inputListener)(const FrameInput &input);
// The computer playing some units, asked once a drain; null for none.
extern ComputerPlayer *computerAtKeys;
