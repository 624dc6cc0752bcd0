/*
 * Runs a guest's side of a lockstep game over one ENet connection. join connects and checks that
 * the versions agree, checkWorld compares the generated worlds, awaitStart polls until the Start
 * arrives, and poll feeds the host's messages to handle. The host's inputs queue in inputs_ for
 * takeInput, while inputs led here go out in batches through giveInput and flush and come back as
 * copies that are dropped. World hashes from both sides are paired by step, and a mismatch ends
 * the game. When the host goes, the game can still run on the inputs already received.
 */
#include "net/GuestLockstep.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "combat/Team.h"

namespace {

// How long a guest waits for the host's answer to its greeting.
constexpr enet_uint32 kWelcomeTimeoutMs = 10000;
// Hashes kept for comparison, each side's: older ones are dropped.
constexpr size_t kHashesKept = 64;

}  // namespace

// Frees the connection without a farewell, so the host would notice only by its timeout; close
// says goodbye first and leaves client_ null.
GuestLockstep::~GuestLockstep() {
    if (client_) enet_host_destroy(client_);
}

bool GuestLockstep::join(const Endpoint &endpoint, Role role, const std::string &gameVersion, Message &welcome) {
    if (!startTransport()) return false;
    const std::string where = describeEndpoint(endpoint);
    ENetAddress address;
    std::string problem;
    if (!resolveAddress(endpoint.host, endpoint.port, address, problem)) {
        say("cannot join " + where + ": " + problem);
        return false;
    }
    client_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!client_) {
        say("the network could not be opened");
        return false;
    }
    boundHost(client_);
    host_ = enet_host_connect(client_, &address, 1, 0);
    ENetEvent event;
    bool connected = false;
    const enet_uint32 until = enet_time_get() + kConnectTimeoutMs;
    // host_ is null when ENet could not start the connection; the loop is then skipped and the
    // failure reported below. ENET_TIME_LESS stays right when the millisecond counter wraps.
    while (!connected && host_ && ENET_TIME_LESS(enet_time_get(), until)) {
        if (enet_host_service(client_, &event, 100) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    if (!connected) {
        say("no answer from " + where + " within " + std::to_string(kConnectTimeoutMs / 1000) +
            " s: is a game hosted there?");
        return false;
    }
    // Minimum and maximum are equal, so a silent host is given up after kPeerTimeoutMs however
    // short or long the round trip; 0 keeps ENet's default limit.
    enet_peer_timeout(host_, 0, kPeerTimeoutMs, kPeerTimeoutMs);

    Message hello;
    hello.type = MessageType::Hello;
    hello.role = role;
    hello.gameVersion = gameVersion;
    send(hello);
    enet_host_flush(client_);

    const enet_uint32 answerBy = enet_time_get() + kWelcomeTimeoutMs;
    while (ENET_TIME_LESS(enet_time_get(), answerBy)) {
        if (enet_host_service(client_, &event, 100) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            say("the host at " + where + " closed the connection");
            host_ = nullptr;
            return false;
        }
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        Message answer;
        const bool decoded = decodeMessage(event.packet->data, event.packet->dataLength, answer, problem);
        enet_packet_destroy(event.packet);
        if (!decoded) {
            say("a bad answer from " + where + " (" + problem + ")");
            return false;
        }
        if (answer.type == MessageType::Refuse) {
            std::string line = std::string("refused by the host at ") + where + ": " + describeRefusal(answer.reason);
            if (answer.reason == RefuseReason::VersionDiffers)
                line += " (the host's " + answer.gameVersion + ", ours " + gameVersion + ")";
            say(line);
            return false;
        }
        if (answer.type != MessageType::Welcome) continue;
        if (answer.protocol != kProtocolVersion || answer.gameVersion != gameVersion) {
            say("the host at " + where + " runs another version (" + answer.gameVersion + ", ours " + gameVersion + ")");
            return false;
        }
        welcome = answer;
        seat_ = answer.seat;
        players_ = answer.players;
        return true;
    }
    say("the host at " + where + " did not answer within " + std::to_string(kWelcomeTimeoutMs / 1000) + " s");
    return false;
}

bool GuestLockstep::checkWorld(uint64_t worldHash, uint64_t hostsHash) {
    if (worldHash == hostsHash) return true;
    Message refusal;
    refusal.type = MessageType::Refuse;
    refusal.reason = RefuseReason::WorldDiffers;
    send(refusal);
    say("the host's world differs from the one made here from its number: the builds differ");
    // close flushes the refusal out and waits up to a second for the connection to end, so the
    // host can hear why.
    close(1000);
    return false;
}

bool GuestLockstep::awaitStart(bool (*leftAsked)()) {
    while (!started_ && !over_) {
        poll(20);
        if (leftAsked && leftAsked()) leave();
    }
    // One poll can take in the Start and then find the host gone, so started_ alone does not mean
    // there is a game to play.
    return started_ && !over_;
}

void GuestLockstep::send(const Message &message) {
    if (host_ && !hostGone_) sendMessage(host_, message);
}

void GuestLockstep::poll(int waitMs) {
    if (!client_) return;
    ENetEvent event;
    // Only this first call waits; the loop then takes events already received without blocking.
    int result = enet_host_service(client_, &event, enet_uint32(waitMs > 0 ? waitMs : 0));
    while (result > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Message message;
            std::string problem;
            const bool decoded = decodeMessage(event.packet->data, event.packet->dataLength, message, problem);
            enet_packet_destroy(event.packet);
            if (decoded)
                handle(message);
            else
                end(kNetworkGameBroken, "a bad message from the host (" + problem + ")");
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            hostWent();
        }
        result = enet_host_check_events(client_, &event);
    }
    // With next_ at 40 the last input held is step 39: the game goes on at position 39 and ends on
    // reaching 40.
    if (hostGone_ && started_ && next_ <= position_) end(kNetworkGameBroken, "the host left at step " + std::to_string(position_));
}

void GuestLockstep::hostWent() {
    hostGone_ = true;
    host_ = nullptr;
    // Inputs already in are still run: the host may have ended with the game.
    if (!started_) end(kNetworkGameBroken, "the host closed the game before it started");
}

void GuestLockstep::handle(const Message &message) {
    switch (message.type) {
    case MessageType::Start:
        if (started_) return;
        std::copy(message.seatOfUnit, message.seatOfUnit + kNetUnits, seatOfUnit_);
        players_ = message.players;
        started_ = true;
        return;
    case MessageType::Inputs: {
        if (!started_) return end(kNetworkGameBroken, "the host sent inputs before the start");
        // Signed 64-bit sums keep step + count from wrapping. With next_ at 10, steps 4 to 9 are a
        // copy and dropped, 10 to 12 are taken, and both 8 to 12 and 12 to 14 end the game.
        const int64_t step = message.step;
        const int64_t count = int64_t(message.keys.size());
        if (step + count <= next_) return;  // a copy of inputs already in
        if (step != next_) return end(kNetworkGameBroken, "the host's inputs skipped from step " + std::to_string(next_));
        if (step + count > kMaxNetSteps) return end(kNetworkGameBroken, "the game ran past the longest a network game may run");
        for (int64_t i = 0; i < count; ++i)
            if (step + i >= first_) inputs_.push_back(message.keys[size_t(i)]);
        next_ = int(step + count);
        return;
    }
    case MessageType::PauseRequest:
        // A toggle: a second request before the first is acted on cancels it.
        pauseRequested_ = !pauseRequested_;
        return;
    case MessageType::Hash:
        if (hostHashes_.size() == kHashesKept) hostHashes_.pop_front();
        hostHashes_.push_back({int(message.step), message.hash});
        compareHash(int(message.step));
        return;
    case MessageType::Takeover:
        // A takeover may arrive long before its step, so it waits here; while kNetUnits are
        // waiting, further ones are dropped.
        if (takeovers_.size() < kNetUnits) takeovers_.emplace_back(message.takenSeat, int(message.step));
        return;
    case MessageType::OutOfStep:
        return end(kNetworkGameBroken, "out of step at step " + std::to_string(message.step) + ": the game stops on every side");
    default:
        return;  // not the host's to send once the game is on: ignored
    }
}

// Called whenever either side's hash comes in; whichever arrives second finds the pair, and both
// entries go so a step is compared once.
void GuestLockstep::compareHash(int step) {
    auto host = std::find_if(hostHashes_.begin(), hostHashes_.end(), [step](const HashAt &h) { return h.step == step; });
    auto own = std::find_if(ownHashes_.begin(), ownHashes_.end(), [step](const HashAt &h) { return h.step == step; });
    if (host == hostHashes_.end() || own == ownHashes_.end()) return;
    // Read before the erases, which invalidate both iterators.
    const bool same = host->hash == own->hash;
    hostHashes_.erase(host);
    ownHashes_.erase(own);
    if (same) return;
    // A player's mismatch stops everyone, so the host is told before this side ends; a spectator
    // only ends its own game.
    if (seat_ != kSpectatorSeat) {
        Message m;
        m.type = MessageType::OutOfStep;
        m.step = uint32_t(step);
        send(m);
        flush();
    }
    end(kNetworkGameBroken, "out of step at step " + std::to_string(step) + ": this world differs from the host's");
}

void GuestLockstep::worldHashAt(int step, uint64_t hash) {
    if (ownHashes_.size() == kHashesKept) ownHashes_.pop_front();
    ownHashes_.push_back({step, hash});
    compareHash(step);
}

void GuestLockstep::takeoversDue(int step, const Team &team) {
    position_ = step;
    for (auto it = takeovers_.begin(); it != takeovers_.end();) {
        // A takeover for step 120 is left alone at step 119 and applied at 120, the step from
        // which the host announced it.
        if (it->second > step) {
            ++it;
            continue;
        }
        takeOver(it->first);
        say("the computer plays player " + std::to_string(it->first + 1) + "'s units from step " + std::to_string(it->second));
        it = takeovers_.erase(it);
    }
    // A pause asked of this side after its turn passed goes back to the host.
    const bool leading = leadingSeat(team, seatOfUnit_) == seat_;
    if (pauseRequested_ && !leading) {
        // Cleared so the request is handed back once, not again on every step this side does not
        // lead.
        pauseRequested_ = false;
        askPause();
    }
    // A side that leads with no host has nobody to pass its inputs on, so it stops at once even
    // with inputs in hand.
    if (hostGone_ && (next_ <= step || leading))
        end(kNetworkGameBroken, "the host left at step " + std::to_string(step));
}

int GuestLockstep::inputsAhead(int step) const {
    if (step < first_ || step >= next_) return 0;
    return next_ - step;
}

uint8_t GuestLockstep::takeInput(int step) {
    if (step < first_ || step >= next_) {  // never: the pace asks only for inputs in
        end(kNetworkGameBroken, "no input for step " + std::to_string(step));
        return 0;
    }
    while (first_ < step && !inputs_.empty()) {
        inputs_.pop_front();
        ++first_;
    }
    const uint8_t keys = inputs_.front();
    inputs_.pop_front();
    ++first_;
    return keys;
}

void GuestLockstep::giveInput(int step, uint8_t keys) {
    // A message carries one first step and a run of keys, so a gap or a full batch sends the run
    // so far: after steps 30 to 33, step 36 sends those four first.
    if (!ownInputs_.empty() && (step != ownFirst_ + int(ownInputs_.size()) || int(ownInputs_.size()) == kMaxInputsPerMessage))
        flush();
    if (ownInputs_.empty()) ownFirst_ = step;
    ownInputs_.push_back(keys);
    // The host's copy of this step, when it comes back, is not needed.
    while (first_ <= step && !inputs_.empty()) {
        inputs_.pop_front();
        ++first_;
    }
    // Moves past this step even when no copy is here yet: after leading step 7, first_ is 8 and
    // handle skips the host's 7 when it comes.
    first_ = std::max(first_, step + 1);
}

void GuestLockstep::askPause() {
    Message m;
    m.type = MessageType::PauseRequest;
    send(m);
}

void GuestLockstep::flush() {
    if (!client_) return;
    if (!ownInputs_.empty()) {
        Message m;
        m.type = MessageType::Inputs;
        m.step = uint32_t(ownFirst_);
        m.keys = ownInputs_;
        send(m);
        ownInputs_.clear();
    }
    enet_host_flush(client_);
}

void GuestLockstep::close(int waitMs) {
    if (!client_) return;
    flush();
    if (host_ && !hostGone_) {
        enet_peer_disconnect_later(host_, 0);
        const enet_uint32 until = enet_time_get() + enet_uint32(waitMs);
        ENetEvent event;
        while (ENET_TIME_LESS(enet_time_get(), until)) {
            if (enet_host_service(client_, &event, 20) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
        }
    }
    // host_ points into client_, so both are cleared together, and a later call returns at once.
    enet_host_destroy(client_);
    client_ = nullptr;
    host_ = nullptr;
}
