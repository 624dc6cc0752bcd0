/*
 * Turns the world's camera fields into a view and applies it in two ways: placeScene through GL's
 * modelview, projectToPicture by doing the same turn, shift and perspective divide by hand. A
 * change to one must be matched in the other, or projected points will part from the drawn scene.
 */
#include "guided/SceneView.h"

#include <GL/gl.h>

#include <cmath>

#include "shell/World.h"

namespace {
constexpr double kDegreesToRadians = 0.017453292519943295;
}  // namespace

SceneView viewNow(float outward) {
    SceneView view;
    view.angle = world.cameraAngle;
    view.zoom = world.cameraZoom;
    view.outward = outward;
    return view;
}

double eyeDepth(const SceneView &view) {
    const double classic = 0.6 + 0.5 * std::sin(double(view.zoom));
    // A linear blend: at zoom 0 the classic depth is 0.6, so outward 0.5 gives 0.6 + 0.5 * 1.0 =
    // 1.1.
    return classic + double(view.outward) * (kWholePlanetDepth - classic);
}

double centreDrop(const SceneView &view) { return 1 - double(view.outward); }

void placeScene(const SceneView &view) {
    glLoadIdentity();
    if (view.outward == 0)
        glTranslatef(0, -1, float(std::sin(double(view.zoom)) * -0.5f - 0.6f));  // the game's own arithmetic
    else
        glTranslatef(0, float(-centreDrop(view)), float(-eyeDepth(view)));
    glRotatef(view.angle, 0, 0, 1);
}

void projectToPicture(const SceneView &view, float x, float y, int width, int height, float &px, float &py) {
    // glRotatef turns anticlockwise by the angle.
    const double a = double(view.angle) * kDegreesToRadians;
    const double ex = x * std::cos(a) - y * std::sin(a);
    const double ey = x * std::sin(a) + y * std::cos(a) - centreDrop(view);
    const double depth = eyeDepth(view);
    const double nx = ex / (depth * kHalfHeightPerDepth * kPictureAspect);
    const double ny = ey / (depth * kHalfHeightPerDepth);
    px = float((nx + 1) / 2 * width);
    py = float((1 - ny) / 2 * height);
}
