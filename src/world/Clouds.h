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
void moveCloud(Cloud *cloud);  // centre, velocity and phase; the outline stays
void stepCloud(Cloud *cloud);  // moveCloud, then the outline
void drawClouds();  // each puff drawn, then stepped
// Each puff of the World moved as drawClouds steps it, its outline left behind
// until catchUpCloudOutlines: whoever reads the outlines (the world's hash)
// calls that first; drawClouds does so itself.
void advanceClouds();
// Brings the World's outlines up to date after advanceClouds: the same bytes
// as if each step had made them. Does nothing when they are up to date.
void catchUpCloudOutlines();
void pushClouds(float x, float y, float reach, Cloud *clouds, int count);
