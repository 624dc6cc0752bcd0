#include "world/RockCrust.h"
void generateRockCrust(ColorTriangle **set, int *count) { *set = new ColorTriangle[0]; *count = 0; }
