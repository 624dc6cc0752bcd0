#include "guided/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "combat/Team.h"
#include "shell/World.h"

namespace {

constexpr float kDegreesPerRadian = 57.295776f;  // as the turn of the camera to a unit uses
constexpr float kMaxZoom = 1.5707964f;           // the zoom range, pi/2 either way
// The scene plane lies at eye depth 0.6 + 0.5 sin(zoom), the planet centre 1
// below the line of sight; the view's half-height at depth 1 is tan 52.5 deg.
constexpr double kBaseDepth = 0.6;
constexpr double kDepthPerSine = 0.5;
constexpr double kHalfHeightPerDepth = 1.3032254;
// The shell is kept within this part of the upper half of the picture.
constexpr double kShellMargin = 0.8;
// Drawing back follows the shell at once; coming closer again eases, by this
// many radians a step (the whole range in about a second).
constexpr float kZoomReturnStep = 0.03f;

float clampZoom(double zoom) {
    if (zoom < -kMaxZoom) return -kMaxZoom;
    if (zoom > kMaxZoom) return kMaxZoom;
    return float(zoom);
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

void applyFollowCamera(FollowCamera &camera) {
    const Team &team = *world.team;
    if (!camera.started) {
        camera = FollowCamera();
        camera.started = true;
        camera.playerZoom = world.cameraZoom;
    } else {
        // What the player did since the last step: the mouse's turn and zoom.
        camera.turnOffset = float(camera.turnOffset + (double(world.cameraTarget) - camera.writtenTarget));
        camera.playerZoom = clampZoom(camera.playerZoom + (double(world.cameraZoom) - camera.writtenZoom));
    }

    const CameraMove move = team.shell ? CameraMove::Shell : team.explosion ? CameraMove::Blast : CameraMove::Unit;
    if (move != camera.move || team.currentUnit != camera.unit) camera.turnOffset = 0;  // the camera's own move
    camera.move = move;
    camera.unit = team.currentUnit;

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
    }
    if (zoom < world.cameraZoom) zoom = std::max(zoom, float(double(world.cameraZoom) - kZoomReturnStep));

    // Within half a turn of where the view is now: a shell passing under the
    // planet, or the next unit across it, never spins the view the long way.
    look = nearestTurn(look, float(double(world.cameraAngle) - camera.turnOffset));

    world.cameraTarget = float(double(look) + camera.turnOffset);
    world.cameraZoom = zoom;
    camera.writtenTarget = world.cameraTarget;
    camera.writtenZoom = world.cameraZoom;
}
