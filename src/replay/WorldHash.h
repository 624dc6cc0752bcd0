#pragma once

#include <cstdint>

// FNV-1a over every world array, the units, the team and the random state: a
// change in any draw or rounding changes it. The clouds' outlines are brought
// up to date first (steps taken without drawing leave them behind), which
// changes nothing they would not have been. The camera and mouse fields are
// left out: in a real window they follow the real pointer, and nothing of the
// game depends on them.
uint64_t hashWorld();
// The same over the view: the camera's roll, spin, target and zoom and the
// last mouse read (x and buttons). A replay checks it beside the world, so
// that the mouse plays back as exactly as the keys.
uint64_t hashView();
