#pragma once

#include "input/FrameInput.h"

class Team;

constexpr int kMaxUnits = 4;  // the Team's unitCount

// Who plays each unit: this machine's person, the computer, and later other
// machines' players.
struct Seats {
    Seat ofUnit[kMaxUnits] = {kLocalSeat, kLocalSeat, kLocalSeat, kLocalSeat};

    // True when some unit is played from another seat than this machine's
    // person's: the keys then change hands as the turn passes (the person
    // holds them again to answer a result, whoever played).
    bool changeHands() const;
};

// The rules of play for the held keys of a step, gathered from its seats.
// `input` is this machine's seat's (its quit, pause and mouse reads always
// count); `computer`, when the computer plays, is its seat's keys. The keys
// taken are those of the seat that plays the unit whose turn it is, while
// the round is undecided; once fewer than two units live they are this
// machine's person's, who answers the result. Where seats change hands,
// Return counts for nothing while a shot is under way, so that no charge is
// carried from one turn into the next: the next unit's player would fire it.
void admitSeatKeys(FrameInput &input, const FrameInput *computer, const Seats &seats, const Team &team);
