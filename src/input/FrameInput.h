#pragma once

#include <cstdint>

// The point runFrame puts the pointer back on; a mouse read is measured from it.
constexpr int kPointerCentre = 500;

// Distinct mouse reads one FrameInput holds. A drain with more comes in
// parts (`more`), so that no read is ever lost and nothing is allocated.
constexpr int kMaxMouseRuns = 32;
// Equal reads one run counts; more of them start another run.
constexpr int kMaxEqualReads = 65535;

// `count` mouse reads in a row that all gave the same answer.
struct MouseReads {
    int32_t dx;       // pixels right of kPointerCentre (negative: left)
    uint8_t buttons;  // SDL button mask
    uint16_t count;   // 1 to kMaxEqualReads
};

// Who an input comes from: a player's seat (a person at a keyboard; this
// machine's person is seat 0) or the computer. A unit is played from one seat.
using Seat = uint8_t;
constexpr Seat kLocalSeat = 0;
constexpr Seat kComputerSeat = 0xff;

// Everything that changes the game in one step, as one drain of the event
// queue gives it: the keys held once it is over, a quit request, a pause
// toggled, and every mouse read in order. The keys, quit and pause belong to
// the game; the mouse's reads only turn and zoom this machine's view. Each
// read turns the camera by the pointer's distance at the zoom of the moment,
// so the reads are kept one by one (run-length coded), not summed. Whatever
// plays (the keyboard and mouse, a replay file, the computer) fills one; the
// game applies it without knowing which.
struct FrameInput {
    int32_t step;  // the step this input follows: it is applied after that step's frame
    Seat seat;     // who gave the held keys
    bool left;   // Left arrow held
    bool right;  // Right arrow held
    bool fire;   // Return held
    bool quit;   // the window was closed or Escape pressed
    bool pause;  // the pause is toggled once the step's input is in (a start with options only)
    bool more;   // the read list filled up: the drain goes on in the next input
    int runCount;                     // 0 to kMaxMouseRuns
    MouseReads runs[kMaxMouseRuns];
    // The pointer's height at the last read. Only kept in the World, where
    // nothing reads it; a replay does not carry it.
    int lastReadY;
};

// Nothing held, no reads, no quit, step 0 from this machine's seat.
void clearFrameInput(FrameInput &input);
// The same keys, quit, pause, parts and reads (the stamp and lastReadY aside).
bool sameFrameInput(const FrameInput &a, const FrameInput &b);
// Counts one more read, on the last run when it is equal and not full.
// False when a new run is needed and the list is full: nothing is added.
bool addMouseRead(FrameInput &input, int32_t dx, uint8_t buttons);
// How many reads the input holds in all.
long mouseReadCount(const FrameInput &input);
