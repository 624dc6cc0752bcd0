#pragma once

// Where the scene is seen from, and where its points land in the picture.
// The game's own view rolls the planet so that `angle` is on top and stands
// back by its zoom (eye depth 0.6 + 0.5 sin zoom, the planet's centre one
// below the line of sight). Guided play may stand farther back still and
// bring the planet's centre to the middle of the picture, so that the whole
// planet is in view: `outward` from 0 (the game's view) to 1.

// At outward 1 the eye stands this deep and the centre is in the middle: the
// planet fills about half the picture's height, with room for shots round it.
constexpr float kWholePlanetDepth = 1.6f;
// The view's half-height at eye depth 1 (tan 52.5 degrees, half the field of view).
constexpr double kHalfHeightPerDepth = 1.3032254;
// The picture's shape, width over height, as the projection is set.
constexpr double kPictureAspect = 1.25;

struct SceneView {
    float angle = 0;    // degrees, the planet angle on top (the World's cameraAngle)
    float zoom = 0;     // radians within +-pi/2 (the World's cameraZoom)
    float outward = 0;  // 0: the game's view; 1: the whole planet
};

// The view the World's camera fields and `outward` give.
SceneView viewNow(float outward);
// Eye depth of the scene plane and the planet centre's height below the line of sight.
double eyeDepth(const SceneView &view);
double centreDrop(const SceneView &view);
// The modelview for the scene: with outward 0 exactly the game's own calls.
void placeScene(const SceneView &view);
// Planet point (x, y) in pixels of a picture width x height, y down.
void projectToPicture(const SceneView &view, float x, float y, int width, int height, float &px, float &py);
