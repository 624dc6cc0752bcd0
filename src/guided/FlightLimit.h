#pragma once

class Team;

// In guided play a shell that never comes down (a shot into a stable orbit,
// or out into space) would hold the turn for ever. After this many steps of
// flight, 20 s at 110 steps a second, it falls out of play and the turn passes.
constexpr int kFlightLimitSteps = 2200;
// How long the reason stays on the display: 2 s.
constexpr int kFlightLimitNoticeSteps = 220;

struct FlightLimit {
    int stepsFlown = 0;    // steps the shell in flight has made; 0 without a shell
    int noticeSteps = 0;   // steps left to show why the last shell was dropped
};

// Once per step, after the controls: counts the flight and, past the limit,
// drops the shell and passes the turn as a splash does (or ends the game when
// fewer than two units live). True when it dropped a shell in this step.
bool applyFlightLimit(FlightLimit &limit, Team &team);
