#pragma once

#include <string>
#include <vector>

#include "Audio.h"

// One game effect: the file the game loads and how to make it.
struct Effect {
    std::string fileName;
    Sound (*make)();
};

// The ten effects, each finished (no DC, faded, at its peak level) and ready to write.
const std::vector<Effect> &effects();

Sound makeFire();
Sound makeWind();
Sound makeImplosion();
Sound makeSplash();
Sound makeApplause();
Sound makeTreeHit(int index);

// The wind loops without end, so its first and last samples must join.
constexpr double kWindSeconds = 12.0;
