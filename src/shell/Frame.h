#pragma once

// One frame: draw the scene and the power bar, show it, then apply the held
// keys and move the camera; framePacing ends it (recentre the pointer, sleep).
void runFrame();
// The charge bar for level = shotPower x 10; hidden while a shot is in flight.
void drawPowerBar(float level);
// Turns the current unit's barrel by delta radians, kept within 63 degrees of its outward direction.
void turnAim(float delta);
