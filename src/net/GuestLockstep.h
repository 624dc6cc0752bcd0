#pragma once

#include <deque>
#include <string>
#include <vector>

#include "net/Endpoint.h"
#include "net/Lockstep.h"
#include "net/Transport.h"

// A player's or a spectator's side: one connection, to the host, whose
// stream of inputs (every step's, from the first) it follows.
class GuestLockstep : public Lockstep {
public:
    ~GuestLockstep() override;
    // Connects and greets; false with a line printed when the host cannot be
    // reached or refuses. On success `welcome` holds the game.
    bool join(const Endpoint &endpoint, Role role, const std::string &gameVersion, Message &welcome);
    // The world made from the welcome's number is the host's, or the guest
    // says so to the host and leaves.
    bool checkWorld(uint64_t worldHash, uint64_t hostsHash);
    // Waits for the host to start the game; false when it went away or this
    // side's person left (`leftAsked` answers whether they asked to).
    bool awaitStart(bool (*leftAsked)());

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
    void handle(const Message &message);
    void hostWent();
    void compareHash(int step);
    void send(const Message &message);

    ENetHost *client_ = nullptr;
    ENetPeer *host_ = nullptr;
    bool started_ = false;
    bool hostGone_ = false;
    // The host's stream: inputs of steps [first_, next_), in order.
    std::deque<uint8_t> inputs_;
    int first_ = 0;
    int next_ = 0;
    std::vector<uint8_t> ownInputs_;  // this side's led inputs not yet sent: steps [ownFirst_, ...)
    int ownFirst_ = 0;
    std::vector<std::pair<uint8_t, int>> takeovers_;  // announced, not yet at their step
    // Hashes to compare: the host's and ours, by step, a few at a time.
    struct HashAt {
        int step;
        uint64_t hash;
    };
    std::deque<HashAt> hostHashes_, ownHashes_;
    int position_ = 0;  // the step this side is at
};
