#include "world/Clouds.h"
void generateClouds(Cloud **clouds, int *count) { *clouds = new Cloud[0]; *count = 0; }
void updateCloudOutline(Cloud *) {}
void drawCloud(const Cloud &) {}
void stepCloud(Cloud *) {}
void drawClouds() {}
void pushClouds(float, float, float, Cloud *, int) {}
