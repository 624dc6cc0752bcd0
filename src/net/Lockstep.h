#pragma once

#include <cstdint>
#include <string>

#include "net/Message.h"

class Team;

// The seat whose input a step takes in a network game, from the world as
// the step begins: the seat that plays the unit whose turn it is; the host
// for the computer's units and once fewer than two units live (the host
// answers a result).
uint8_t leadingSeat(const Team &team, const uint8_t seatOfUnit[kNetUnits]);

// Steps between comparisons of the world's hash (and at every turn's start).
constexpr int kHashInterval = 256;
// A network game is at most a day of play; its log of inputs stays bounded.
constexpr int kMaxNetSteps = 24 * 3600 * 110;

// One side's part in a lockstep game: every side runs the same steps and
// applies the same inputs. The side that leads a step gives its input; the
// others wait until it is in. The host sees every input first: it takes a
// guest's only for steps that guest leads, keeps the game's log of inputs,
// relays it to the others, and announces every change of who plays.
class Lockstep {
public:
    virtual ~Lockstep() = default;

    // Network events for at most `waitMs` milliseconds (0: only those in);
    // each message is handled as it comes.
    virtual void poll(int waitMs) = 0;
    // Sends whatever is queued.
    virtual void flush() = 0;
    // Sends what is queued, says goodbye, and waits at most `waitMs` for the
    // others to have it all; the connection is then closed.
    virtual void close(int waitMs) = 0;

    // Before step `step`, once: announced takeovers that start at it take
    // effect, the step's leading seat is found from the world as it stands
    // (the frame may pass the turn: the step is still the leader's), and the
    // world's hash is compared at hash points.
    void beginStep(int step, const Team &team);
    // This side gives the input of the step begun last.
    bool leads() const { return !over_ && leader_ == seat_; }
    // Steps from `step` on whose input is in, for a side that does not lead.
    virtual int inputsAhead(int step) const = 0;
    // The input of a step this side does not lead: inputsAhead(step) > 0.
    virtual uint8_t takeInput(int step) = 0;
    // The input of a step this side leads, for the others.
    virtual void giveInput(int step, uint8_t keys) = 0;
    // This side's person toggled the pause on a step it does not lead.
    virtual void askPause() = 0;
    // Pause toggles others asked of this side, to add to its next led input.
    bool takePauseRequest();

    // Who plays each unit now: a seat, or kSeatOfComputer.
    const uint8_t *seatOfUnit() const { return seatOfUnit_; }
    uint8_t seat() const { return seat_; }
    uint8_t players() const { return players_; }
    // The units the host's computer must now play: empty seats and players
    // who left (0 on a guest, whose computer plays only its own seat's).
    uint32_t takenUnits() const { return takenUnits_; }

    // The game cannot go on: the host left, a hash differed, a protocol fault.
    bool over() const { return over_; }
    int overStatus() const { return overStatus_; }
    // This side's person left (Escape, the window closed).
    void leave();

protected:
    // The world's hash before `step`: the host sends it, a guest compares it.
    virtual void worldHashAt(int step, uint64_t hash) = 0;
    virtual void takeoversDue(int step, const Team &team) = 0;
    void end(int status, const std::string &line);
    void takeOver(uint8_t seat);

    uint8_t seat_ = 0;
    uint8_t leader_ = 0;  // the seat leading the step begun last
    uint8_t players_ = 2;
    uint8_t seatOfUnit_[kNetUnits] = {};
    uint32_t takenUnits_ = 0;
    bool pauseRequested_ = false;
    bool over_ = false;
    int overStatus_ = 0;

private:
    int lastBegun_ = -1;
    int lastUnit_ = -1;
};

// The status of a network game that ended before the game did.
constexpr int kNetworkGameBroken = 4;
