#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/Endpoint.h"
#include "net/Lockstep.h"
#include "net/Transport.h"

// What the host tells each guest about the game it opens.
struct HostedGame {
    uint64_t seed = 0;
    bool guided = false;
    int rounds = 0;
    int players = 2;          // seats, the host's included: 2 to 4
    uint64_t worldHash = 0;   // of the world generated from seed
    std::string gameVersion;
};

// The host's side: it listens, seats players in the order they come and
// takes spectators, then is the one place every step's input passes.
class HostLockstep : public Lockstep {
public:
    ~HostLockstep() override;
    // Listens on `endpoint`; false with a line printed if it cannot.
    bool open(const Endpoint &endpoint, const HostedGame &game);

    // Before the start: seats taken by guests so far, the host's not counted.
    int guestsSeated() const;
    bool seatsFilled() const { return guestsSeated() == players_ - 1; }
    // Starts the game: seats still empty go to the host's computer.
    void start();

    void poll(int waitMs) override;
    void flush() override;
    int inputsAhead(int step) const override;
    uint8_t takeInput(int step) override;
    void giveInput(int step, uint8_t keys) override;
    void askPause() override;
    void close(int waitMs) override;

protected:
    void worldHashAt(int step, uint64_t hash) override;
    void takeoversDue(int step, const Team &team) override;

private:
    enum class PeerKind { Greeting, Player, Spectator };
    struct Peer {
        PeerKind kind = PeerKind::Greeting;
        uint8_t seat = kSpectatorSeat;
        size_t sent = 0;          // steps of the log sent to it
        bool started = false;     // has the Start
        bool warnedOutOfTurn = false;
        bool warnedPause = false;
        enet_uint32 connectedAt = 0;
    };
    // A guest's inputs for steps to come, by step, in a window of steps
    // from the host's position: a guest can be no further ahead than that.
    struct Pending {
        static constexpr int kWindow = 16384;
        std::vector<int32_t> stepOf = std::vector<int32_t>(kWindow, -1);
        std::vector<uint8_t> keys = std::vector<uint8_t>(kWindow, 0);
        bool has(int step) const { return stepOf[size_t(step % kWindow)] == step; }
    };

    void handle(ENetPeer *peer, Peer &info, const Message &message);
    void greet(ENetPeer *peer, Peer &info, const Message &hello);
    void refuse(ENetPeer *peer, RefuseReason reason);
    void sendStart(ENetPeer *peer, Peer &info);
    void dropped(ENetPeer *peer, Peer &info);
    void routePause();
    void announceTakeover(uint8_t seat, int step);
    void forget(ENetPeer *peer);

    ENetHost *host_ = nullptr;
    HostedGame game_;
    std::map<ENetPeer *, Peer> peers_;
    ENetPeer *seatPeer_[kNetUnits] = {};
    bool seatGone_[kNetUnits] = {};
    Pending pending_[kNetUnits];
    bool started_ = false;
    uint8_t startSeatOfUnit_[kNetUnits] = {};
    std::vector<std::pair<uint8_t, int>> takeovers_;  // seat, from step
    std::vector<uint8_t> log_;  // every step's input so far, by step
    int step_ = 0;              // the step the host is at (begun, input not yet taken)
};
