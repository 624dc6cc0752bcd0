#pragma once

#include "guided/Match.h"

// What the last shots did, watched from outside the game once a step: each
// unit's last shot (its barrel angle, its charge, its path and where it
// ended) and a line for each thing worth saying (a kill, a shot into the
// sea). Read only by the display; it follows from the world step by step,
// so a replay shows the same.

// Points kept of a path: one a step for the longest flight guided play allows.
constexpr int kShotPathPoints = 2200;
constexpr int kNewsLines = 4;             // lines shown at once, newest last
constexpr int kNewsLineSteps = 660;       // 6 s on the display
constexpr int kNewsLineLength = 48;

struct LastShot {
    bool fired = false;    // the unit has fired in this world
    bool ended = false;    // the shot is over; (endX, endY) is where
    float aim = 0;         // radians, the barrel's angle off straight out, + clockwise
    float charge = 0;      // 0 to 0.11
    int pointCount = 0;
    float points[kShotPathPoints][2];  // the shell's positions, one a step, oldest first
    float endX = 0, endY = 0;
};

struct NewsLine {
    char text[kNewsLineLength] = {};
    int stepsLeft = 0;  // 0: not shown
};

struct ShotHistory {
    LastShot last[kMatchMaxUnits];
    NewsLine news[kNewsLines];
    int shooter = -1;          // the unit whose shot is under way; -1: none
    float chargeBefore = 0;    // the charge after the last step's controls: what a release fires
    bool shellBefore = false;  // a shell flew after the last step's frame
    int healthBefore[kMatchMaxUnits] = {};
};

// A new world: nothing fired, nothing said.
void clearShotHistory(ShotHistory &history);
// Once per step, after the controls and the flight limit. `dropped`: the
// flight limit took the shell out of play in this step.
void watchShots(ShotHistory &history, bool dropped);
// Once per step after the input while a round is in play: the lines age.
void ageNews(ShotHistory &history);
// Adds a line, dropping the oldest when all are in use.
void addNews(ShotHistory &history, const char *text);
