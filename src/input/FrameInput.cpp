/*
 * Keeps the mouse reads of one input run-length coded, and clears, compares and counts them.
 * runCount decides which runs are valid, so an input must go through clearFrameInput before
 * addMouseRead fills it.
 */
#include "input/FrameInput.h"

void clearFrameInput(FrameInput &input) {
    input.step = 0;
    input.seat = kLocalSeat;
    input.left = input.right = input.fire = false;
    input.quit = input.pause = input.more = false;
    input.runCount = 0;
    input.lastReadY = kPointerCentre;
}

bool sameFrameInput(const FrameInput &a, const FrameInput &b) {
    if (a.left != b.left || a.right != b.right || a.fire != b.fire || a.quit != b.quit || a.pause != b.pause ||
        a.more != b.more ||
        a.runCount != b.runCount)
        return false;
    for (int i = 0; i < a.runCount; ++i) {
        const MouseReads &x = a.runs[i], &y = b.runs[i];
        if (x.dx != y.dx || x.buttons != y.buttons || x.count != y.count) return false;
    }
    return true;
}

bool addMouseRead(FrameInput &input, int32_t dx, uint8_t buttons) {
    if (input.runCount > 0) {
        MouseReads &last = input.runs[input.runCount - 1];
        // Only the last run is compared, which keeps the reads in order: dx 3, 3, 5, 3 with equal
        // buttons makes three runs, counting 2, 1 and 1.
        if (last.dx == dx && last.buttons == buttons && last.count < kMaxEqualReads) {
            ++last.count;
            return true;
        }
    }
    if (input.runCount == kMaxMouseRuns) return false;
    input.runs[input.runCount++] = MouseReads{dx, buttons, 1};
    return true;
}

long mouseReadCount(const FrameInput &input) {
    long n = 0;
    for (int i = 0; i < input.runCount; ++i) n += input.runs[i].count;
    return n;
}
