#pragma once

#include <cstdint>
#include <functional>

#include "app/SeatRules.h"

class InputSource;
class ComputerSource;
struct GuidedPlay;
class Recording;
class ReplayCheck;
class Pacing;
class TurnCaption;
class PauseScreen;
class FastForwardPacing;
struct Display;

// One game as it is played: what the step and the loop need beyond the
// World, in one value that the loop is given. Nothing of it is global; the
// World, the random generators and the music's flags are the game's own.
struct Session {
    // How the game is played, set before the first step.
    uint64_t worldNumber = 0;            // the first world's number
    InputSource *local = nullptr;        // this machine's seat: the keyboard and mouse, or a replay
    ComputerSource *computer = nullptr;  // the computer's seat, asked once a step; null: it plays nothing
    Seats seats;                         // who plays each unit
    GuidedPlay *guided = nullptr;        // guided play's rules and display; null: the game's own rules
    Recording *recording = nullptr;      // sees every input just before it is applied
    ReplayCheck *check = nullptr;        // a replay compared as it plays
    Pacing *pacing = nullptr;            // the loop's pace; each frame rests as it says
    FastForwardPacing *fastForward = nullptr;  // guided play with the computer: the pace, told after each step
                                               // whether the computers play on alone
    TurnCaption *caption = nullptr;      // says whose turn it is after each frame; null: the classic caption
    PauseScreen *pauseScreen = nullptr;  // the window's side of a pause; null: none (checked without a window)
    const Display *display = nullptr;    // the window of a start with options; null: the classic screen or none
    bool shows = true;                   // a drawn step shows its picture
    bool recentres = true;               // the pointer is put back after each frame, where the mouse is read
    bool music = true;                   // the music rotates between steps
    bool (*viewerLeft)() = nullptr;      // watching a replay: asked after each step whether the viewer quit
    std::function<void(int step)> afterFrame;  // sees the world as each frame left it (tools and tests)

    // Where the game is.
    int step = 0;               // steps taken (paused ones too): the next step's number
    bool paused = false;        // the world does not step
    bool ended = false;         // the loop is over
    bool stopped = false;       // over before the game's end: the viewer left or a replay ran out
    long picturesShown = 0;     // steps drawn and shown
};
