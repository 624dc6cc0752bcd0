#pragma once

#include <cstddef>
#include <vector>

// Every shot a unit can make from where its barrel points now. The arrows
// turn the barrel by exactly kAimStep a frame and the range clamps it, so the
// angles it can reach are a short list; Return adds the same charge each
// frame up to the cap, so the charges are too. A shot is one of each.
struct AimChoice {
    float aim;       // radians, as turnAim leaves it
    int turnFrames;  // the fewest frames that reach it: Left held when negative, Right when positive
};

class ShotChoices {
public:
    // Lists the angles from `aim` for a unit at (unitX, unitY), in increasing
    // order, each once. Allocates only on the first call.
    void build(float aim, float unitX, float unitY);

    int aimCount() const { return int(aims_.size()); }
    const AimChoice &aimAt(int i) const { return aims_[std::size_t(i)]; }

    // Frames of Return until the charge stops growing: 110.
    static int chargeFrameCount();
    // The charge after holding Return for `frames` frames from none, 1 to chargeFrameCount().
    static float chargeAfter(int frames);

private:
    std::vector<AimChoice> aims_;
};
