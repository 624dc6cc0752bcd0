/*
 * Holds the one pointer centre that pausing and pacing share.
 */
#include "shell/PointerCentre.h"

PointerCentre pointerCentre;
