#pragma once

constexpr int kTrailLength = 50;

// The shot in flight. Steps return one of these.
constexpr int kShellFlying = 1;
constexpr int kShellHitRock = 0;
constexpr int kShellSank = -1;

class Shell {
public:
    // Moves, records the trail, tests rock, trees and ocean, applies gravity.
    int step();
    // The shell at its position, then its fading trail.
    void draw() const;

    float trail[kTrailLength][2];  // newest first; (0, 0) is an empty slot
    float x, y;                    // position
    float vx, vy;                  // planet units per frame
};

// Places a shell at the tip of the barrel of a unit standing at (unitX, unitY)
// and aiming at `aim`, with the speed of `power`: what firing does to the
// shell, for the game and for anyone who needs to fly the same shot on the side.
void launchShell(Shell &shell, float unitX, float unitY, float aim, float power);
