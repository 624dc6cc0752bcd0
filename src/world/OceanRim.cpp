#include "world/OceanRim.h"
void generateRim(RimVertex **vertices, int *count) { *vertices = new RimVertex[0]; *count = 0; }
void drawRim() {}
void stepRim() {}
void splashRim(float, float, float, RimVertex *, int) {}
