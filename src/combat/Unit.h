#pragma once

#include "world/ColorTriangle.h"

// One of the four units standing on the surface.
class Unit {
public:
    Unit();  // places and colours the unit: three random draws
    ~Unit();
    Unit(const Unit &) = delete;
    Unit &operator=(const Unit &) = delete;

    void draw();  // barrel, then body; nothing when dead

    ColorTriangle *body;  // seven triangles, built once
    int bodyCount;        // 7
    int health;           // 100 alive, 0 dead
    float aimAngle;       // radians; barrel direction (sin a, cos a)
    float x, y;           // on the circle of radius 0.98
};

// Allocates and fills a unit's seven body triangles for position P, outward
// vector o and colour C. One random draw.
void buildUnitBody(ColorTriangle **body, int *bodyCount, float px, float py, float ox, float oy,
                   float r, float g, float b);
