#pragma once

// Guided play's camera: it looks at the unit whose turn it is, follows a
// shell in flight (drawing back as far as the shell goes), watches the blast
// and comes back to the next unit when the shot is over. It writes only the World's cameraTarget and
// cameraZoom, once per step, just before the camera spring; the spring then
// moves the view as it always does.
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

struct FollowCamera {
    bool started = false;
    CameraMove move = CameraMove::Unit;
    int unit = -1;             // the unit looked at, to notice a new turn
    float turnOffset = 0;      // degrees the player turned the view since the camera's last move
    float playerZoom = 0;      // radians, the zoom the player chose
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

// Once per step, after the controls and before the camera spring.
void applyFollowCamera(FollowCamera &camera);
