#pragma once

#include <cstdint>

// A match of rounds in guided play. The classic game closes when fewer than
// two units live; guided play shows the result instead, keeps a tally over
// the rounds, and on Return starts the next world: the world numbered one
// more than the last, so any round can be played again by its number.
//
//   Playing --(the game ends)--> Result --(Return)--> Playing, next world
//                                      \--(Escape, or the last round)--> Over

enum class MatchPhase { Playing, Result, Over };

constexpr int kMatchMaxUnits = 4;  // the Team's unitCount
constexpr int kMaxMatchRounds = 1000;  // the most rounds a match may be asked for; 0 means until Escape

struct Match {
    MatchPhase phase = MatchPhase::Playing;
    uint64_t seed = 0;        // the world now played
    int roundLimit = 0;       // rounds in the match; 0: until Escape
    int roundsPlayed = 0;     // rounds that have ended
    int wins[kMatchMaxUnits] = {};  // rounds won, by unit index
    int noWinner = 0;         // rounds where nobody survived
    int lastWinner = -1;      // the unit that won the round just ended; -1: nobody
    bool returnArmed = false; // Return was up since the result showed, so a press is a new one
};

// The first round: the world of `seed` must already be generated.
void startMatch(Match &match, uint64_t seed, int roundLimit);
// True when the game in play has ended by its own rules: fewer than two units
// live, no shot is under way, and the game asked to quit.
bool roundHasEnded();
// After each step (and its events). Moves the match on: shows the result of a
// round that ended, starts the next round on a new press of Return, and answers
// whether the program should now end (Escape, the window closed, or the match over).
bool updateMatch(Match &match);
// Frees the world and generates the next one from seed + 1.
void startNextRound(Match &match);
