#pragma once

#include <cstdint>

// Writing the game as it is played. Open it once the platform has started
// and the world is generated, before the first frame; from then on every
// input the game applies goes to the file (through inputListener), as the
// frames' changes and a checkpoint wherever the turn passes.
// One frame per drain: the main loop must not drain without drawing a frame.

// Creates or empties the file and writes its header: the world's number and
// whether the game is guided, with its rounds. False, with a line on the
// console, when the file cannot be written. Guided play drains once a step,
// so it records one input a step the same way.
bool openRecording(const char *path, uint64_t seed, bool guided = false, int rounds = 0);
// After the main loop: the end record, with the frame count and final
// hashes, which are also printed ("frames N hash H"). Does nothing when no
// recording is open.
void closeRecording();
