/*
 * Defines the one shared PointerCentre, starting at kPointerCentre on both axes.
 */
#include "input/PointerCentre.h"

PointerCentre pointerCentre;
