#pragma once

#include <cstdint>

// FNV-1a over every world array, the units, the team and the random state: a
// change in any draw or rounding changes it. The camera and mouse fields are
// left out: in a real window they follow the real pointer.
uint64_t hashWorld();
