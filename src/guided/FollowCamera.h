#pragma once

// Guided play's camera: it looks at the unit whose turn it is, standing back
// far enough to show the nearest enemy as well, follows a
// shell in flight (drawing back as far as the shell goes), watches the blast
// and comes back to the next unit when the shot is over. It writes only the World's cameraTarget and
// cameraZoom, once per step, just before the camera spring; the spring then
// moves the view as it always does.
//
// Beyond the game's zoom range the view may stand back further, to the whole
// planet (SceneView's outward): the camera's zoom is one scale, the game's
// zoom up to pi/2 and then the outward part up to kOutwardRange more. The
// outward part is this camera's, never the World's.
//
// The player's mouse adds on top: a turn of the view or a zoom made since the
// last step is kept as an offset from where the camera would look, until the
// camera's next move (a new turn, a shot fired, a shot over), when the turn
// offset is dropped. The zoom the player chose is kept throughout: the flight
// only ever draws the view back further, and the view eases back to it after.
//
// Everything here follows from the world state and the camera fields of the
// step before, so a replay of the same steps gives the same camera.

enum class CameraMove { Unit, Shell, Blast };

// How far past pi/2 the camera's zoom goes: all of it is the outward part, 0 to 1.
constexpr float kOutwardRange = 1;

struct FollowCamera {
    bool started = false;
    float outward = 0;         // 0 to 1: how far past the game's zoom the view stands (SceneView)
    float framing = -1.5707964f;  // the zoom that shows the current unit's nearest enemy too
    int buttonsBefore = 0;     // the mouse buttons the last step's zoom used
    CameraMove move = CameraMove::Unit;
    int unit = -1;             // the unit looked at, to notice a new turn
    float turnOffset = 0;      // degrees the player turned the view since the camera's last move
    float playerZoom = 0;      // radians, the zoom the player chose, up to pi/2 + kOutwardRange
    float writtenTarget = 0;   // what this camera last set, to tell the player's changes apart
    float writtenZoom = 0;
};

// The planet angle of a point in the camera's degrees (clockwise from straight
// up), as a turn of the camera towards a unit computes it.
float cameraAngleOf(float x, float y);
// That angle moved by whole turns to lie within half a turn of `near`, so the
// camera never goes the long way round.
float nearestTurn(float angle, float near);
// The zoom that keeps a point `distance` from the planet centre in the upper
// part of the picture; clamped to the game's zoom range.
float zoomToShow(float distance);

// The zoom, on the camera's scale, that shows a unit at the top of the view
// and the planet point (x, y) together; -pi/2 when it shows already.
float zoomToFrame(float unitX, float unitY, float x, float y);
// The living unit nearest to `unit`; -1 when it is the last.
int nearestEnemy(int unit);

// Once per step, after the controls and before the camera spring.
void applyFollowCamera(FollowCamera &camera);
