#pragma once

#include "world/Vec2.h"

constexpr int kCloudOutlinePoints = 10;

// One translucent puff: 27 floats.
struct Cloud {
    Vec2 centre;
    Vec2 outline[kCloudOutlinePoints];  // derived from centre, radius and phase
    float alpha;                        // opacity of the centre, 0 to 0.2
    float phase;                        // radians, turns the outline
    float radius;                       // 0.03 to 0.11
    Vec2 velocity;                      // a step moves the centre by 0.2 times this
};
static_assert(sizeof(Cloud) == 27 * sizeof(float), "Cloud is 27 packed floats");

void generateClouds(Cloud **clouds, int *count);
void updateCloudOutline(Cloud *cloud);
void drawCloud(const Cloud &cloud);
void stepCloud(Cloud *cloud);
void drawClouds();  // each puff drawn, then stepped
void pushClouds(float x, float y, float reach, Cloud *clouds, int count);
