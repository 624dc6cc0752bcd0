#pragma once

#include <cstdint>

// Writing the game as it is played. Open it once the platform has started
// and the world is generated, before the first frame; from then on every
// input the game applies goes to the file (through inputListener), as the
// frames' changes and a checkpoint wherever the turn passes.
// One frame per drain: the main loop must not drain without drawing a frame.

// Creates or empties the file and writes its header. False, with a line on
// the console, when the file cannot be written.
bool openRecording(const char *path, uint64_t seed);
// After the main loop: the end record, with the frame count and final
// hashes, which are also printed ("frames N hash H"). Does nothing when no
// recording is open.
void closeRecording();
