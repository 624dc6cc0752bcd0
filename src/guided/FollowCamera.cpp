#include "guided/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "combat/Team.h"
#include "guided/SceneView.h"
#include "shell/World.h"

namespace {

constexpr float kDegreesPerRadian = 57.295776f;  // as the turn of the camera to a unit uses
constexpr float kMaxZoom = 1.5707964f;           // the zoom range, pi/2 either way
// The scene plane lies at eye depth 0.6 + 0.5 sin(zoom), the planet centre 1
// below the line of sight; the view's half-height at depth 1 is tan 52.5 deg.
constexpr double kBaseDepth = 0.6;
constexpr double kDepthPerSine = 0.5;
// The shell is kept within this part of the upper half of the picture.
constexpr double kShellMargin = 0.8;
// Drawing back follows the shell at once; coming closer again eases, by this
// many radians a step (the whole range in about a second).
constexpr float kZoomReturnStep = 0.03f;
// Standing back to frame a turn eases too, as fast as a held button zooms.
constexpr float kFramingStep = 0.05f;
constexpr float kButtonZoomStep = 0.05f;  // the frame's zoom per step a button is held
// A framed unit is kept within this part of the picture from its centre,
// which leaves room for its body and its label.
constexpr double kFrameMargin = 0.8;
constexpr double kFrameRadius = 1.05;      // a unit's position and its body above it
constexpr float kFramingSearchStep = 0.02f;

// The camera's scale to the view: the game's zoom, then the outward part.
SceneView viewAt(float zoom) {
    SceneView view;
    view.zoom = zoom < kMaxZoom ? zoom : kMaxZoom;
    view.outward = zoom > kMaxZoom ? float(std::min(1.0, (double(zoom) - kMaxZoom) / kOutwardRange)) : 0;
    return view;
}

float clampZoom(double zoom) {
    if (zoom < -kMaxZoom) return -kMaxZoom;
    if (zoom > kMaxZoom + kOutwardRange) return kMaxZoom + kOutwardRange;
    return float(zoom);
}

// Whether a point `turn` degrees round from the top of the view, at `radius`, is well inside the picture.
bool inFrame(float zoom, double turn, double radius) {
    const SceneView view = viewAt(zoom);
    const double a = turn / kDegreesPerRadian;
    const double depth = eyeDepth(view) * kHalfHeightPerDepth * kFrameMargin;
    const double ex = radius * std::sin(a), ey = radius * std::cos(a) - centreDrop(view);
    return std::fabs(ex) <= depth * kPictureAspect && std::fabs(ey) <= depth;
}

}  // namespace

float cameraAngleOf(float x, float y) {
    return float(std::atan2(double(x), double(y)) * kDegreesPerRadian);
}

float nearestTurn(float angle, float near) {
    return float(double(angle) + 360.0 * std::round((double(near) - angle) / 360.0));
}

float zoomToShow(float distance) {
    const double depth = (double(distance) - 1) / (kHalfHeightPerDepth * kShellMargin);
    const double sine = (depth - kBaseDepth) / kDepthPerSine;
    if (sine <= -1) return -kMaxZoom;
    if (sine >= 1) return kMaxZoom;
    return clampZoom(std::asin(sine));
}

float zoomToFrame(float unitX, float unitY, float x, float y) {
    const double turn = double(nearestTurn(cameraAngleOf(x, y), cameraAngleOf(unitX, unitY))) -
                        cameraAngleOf(unitX, unitY);
    const double radius = std::max(kFrameRadius, std::sqrt(double(x) * x + double(y) * y));
    for (float zoom = -kMaxZoom; zoom < kMaxZoom + kOutwardRange; zoom += kFramingSearchStep)
        if (inFrame(zoom, turn, radius) && inFrame(zoom, 0, kFrameRadius)) return zoom;
    return kMaxZoom + kOutwardRange;
}

int nearestEnemy(int unit) {
    const Team &team = *world.team;
    int nearest = -1;
    double best = 0;
    for (int i = 0; i < team.unitCount; ++i) {
        if (i == unit || team.units[i].health == 0) continue;
        const double dx = double(team.units[i].x) - team.units[unit].x, dy = double(team.units[i].y) - team.units[unit].y;
        const double d = dx * dx + dy * dy;
        if (nearest < 0 || d < best) nearest = i, best = d;
    }
    return nearest;
}

void applyFollowCamera(FollowCamera &camera) {
    const Team &team = *world.team;
    if (!camera.started) {
        camera = FollowCamera();
        camera.started = true;
        camera.playerZoom = world.cameraZoom;
        camera.unit = -1;  // so that the first turn is framed
    } else {
        // What the player did since the last step: the mouse's turn and zoom.
        // Held at the game's zoom range's end, the right button goes on outward.
        double zoomed = double(world.cameraZoom) - camera.writtenZoom;
        if ((camera.buttonsBefore & SDL_BUTTON_RMASK) && !(camera.buttonsBefore & SDL_BUTTON_LMASK))
            zoomed = std::max(zoomed, double(kButtonZoomStep));  // what the range's clamp held back
        camera.turnOffset = float(camera.turnOffset + (double(world.cameraTarget) - camera.writtenTarget));
        camera.playerZoom = clampZoom(camera.playerZoom + zoomed);
    }
    camera.buttonsBefore = world.mouseButtons;

    const CameraMove move = team.shell ? CameraMove::Shell : team.explosion ? CameraMove::Blast : CameraMove::Unit;
    if (move != camera.move || team.currentUnit != camera.unit) {
        camera.turnOffset = 0;  // the camera's own move
        const int enemy = nearestEnemy(team.currentUnit);
        const Unit &unit = team.units[team.currentUnit];
        camera.framing = enemy < 0 ? -kMaxZoom
                                   : zoomToFrame(unit.x, unit.y, team.units[enemy].x, team.units[enemy].y);
    }
    camera.move = move;
    camera.unit = team.currentUnit;

    // Where the view stands now, on the camera's scale.
    const float now = float(double(world.cameraZoom) + double(camera.outward) * kOutwardRange);
    float look;
    float zoom = camera.playerZoom;
    if (move == CameraMove::Shell) {
        const Shell &shell = *team.shell;
        look = cameraAngleOf(shell.x, shell.y);
        const float needed = zoomToShow(float(std::sqrt(double(shell.x) * shell.x + double(shell.y) * shell.y)));
        if (needed > zoom) zoom = needed;
    } else if (move == CameraMove::Blast) {
        look = cameraAngleOf(team.explosion->x, team.explosion->y);
    } else {
        const Unit &unit = team.units[team.currentUnit];
        look = cameraAngleOf(unit.x, unit.y);
        if (camera.framing > zoom) zoom = std::min(camera.framing, std::max(zoom, float(double(now) + kFramingStep)));
    }
    if (zoom < now) zoom = std::max(zoom, float(double(now) - kZoomReturnStep));

    // Within half a turn of where the view is now: a shell passing under the
    // planet, or the next unit across it, never spins the view the long way.
    look = nearestTurn(look, float(double(world.cameraAngle) - camera.turnOffset));

    world.cameraTarget = float(double(look) + camera.turnOffset);
    const SceneView view = viewAt(zoom);
    world.cameraZoom = view.zoom;
    camera.outward = view.outward;
    camera.writtenTarget = world.cameraTarget;
    camera.writtenZoom = world.cameraZoom;
}
