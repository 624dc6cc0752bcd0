#pragma once

// The scene part of a frame for a step nobody sees: every change that
// drawSky, drawRim, the team's frame, drawTriangleSets and drawClouds make to
// the world, in their order, with their arithmetic, their random draws and
// their sound effects, and no GL call.
//
// The clouds' outlines are the one exception: they are left behind until
// catchUpCloudOutlines() (world/Clouds.h), which whoever reads them must call
// first. drawClouds does; the world's hash must too. advanceScene() followed
// by catchUpCloudOutlines() leaves every byte of the world as the drawn scene
// would.
void advanceScene();
