#pragma once

#include "world/ColorTriangle.h"

void generateRockCrust(ColorTriangle **set, int *count);
