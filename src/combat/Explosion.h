#pragma once

// The 100-frame starburst after a rock strike.
class Explosion {
public:
    void draw() const;  // 30 red rays of length t, fading as t grows
    bool advance();     // one frame older; true when the animation has ended

    float t;     // ray length and clock: 0 at the strike, +0.05 a frame
    float x, y;  // blast centre
};

// The strike's damage to the world's rock, trees and clouds around (x, y).
void damageWorldAround(float x, float y);
// True when a strike at (x, y) kills a unit standing at (unitX, unitY): only
// its position point counts.
bool withinBlastReach(float unitX, float unitY, float x, float y);
