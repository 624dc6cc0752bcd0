/*
 * Runs the hosting side of a lockstep game, where each step's input ends up in log_, indexed by
 * step. open comes first, then poll greets and seats guests until start sends the game to those
 * welcomed. From then on poll files players' inputs in pending_, takeInput moves the leader's into
 * log_, giveInput adds those led here, and flush sends each started guest the part of log_ it
 * lacks. A player who leaves is replaced by the computer from the first step it leads without
 * input. takeovers_ and log_ let a late spectator replay the game from its beginning.
 */
#include "net/HostLockstep.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "combat/Team.h"

namespace {

// A guest that connected but has not said who it is after this long is let go.
constexpr enet_uint32 kGreetingMs = 5000;
// A guest connects with one channel as well. ENet keeps order only within a channel, and the
// Start, the takeovers and the inputs depend on theirs.
constexpr int kChannels = 1;

}  // namespace

HostLockstep::~HostLockstep() {
    if (host_) enet_host_destroy(host_);
}

bool HostLockstep::open(const Endpoint &endpoint, const HostedGame &game) {
    if (!startTransport()) return false;
    ENetAddress address;
    std::string problem;
    if (!resolveAddress(endpoint.host, endpoint.port, address, problem)) {
        say("cannot host on " + describeEndpoint(endpoint) + ": " + problem);
        return false;
    }
    game_ = game;
    // Must be at least 1, since the seat of a unit is taken modulo players_, and at most
    // kNetUnits, the size of the seat arrays.
    players_ = uint8_t(game.players);
    seat_ = 0;
    // Units are dealt round the seats: with 3 players unit 2 goes to seat 2 and unit 3 back to
    // seat 0.
    for (int unit = 0; unit < kNetUnits; ++unit) seatOfUnit_[unit] = uint8_t(unit % players_);
    // Every seat and spectator, and one more to tell a latecomer why not.
    const size_t peerLimit = size_t(players_ - 1) + kMaxSpectators + 1;
    host_ = enet_host_create(&address, peerLimit, kChannels, 0, 0);
    if (!host_) {
        say("cannot host on " + describeEndpoint(endpoint) + ": the port is in use or the address is not this machine's");
        return false;
    }
    boundHost(host_);
    say("hosting on " + describeEndpoint(endpoint) + " for " + std::to_string(players_ - 1) +
        (players_ == 2 ? " other player" : " other players"));
    return true;
}

int HostLockstep::guestsSeated() const {
    int seated = 0;
    for (int seat = 1; seat < players_; ++seat) seated += seatPeer_[seat] != nullptr;
    return seated;
}

void HostLockstep::start() {
    for (uint8_t seat = 1; seat < players_; ++seat)
        if (!seatPeer_[seat]) {
            takeOver(seat);
            say("seat " + std::to_string(seat + 1) + " is empty: the computer plays its units");
        }
    // Copied after the empty seats are handed over, and kept unchanged, so a spectator who joins
    // late begins from the same map as the first guests and then applies takeovers_ in turn.
    for (int unit = 0; unit < kNetUnits; ++unit) startSeatOfUnit_[unit] = seatOfUnit_[unit];
    started_ = true;
    // A peer still greeting gets its Start from greet, which sees started_ set.
    for (auto &entry : peers_)
        if (entry.second.kind != PeerKind::Greeting) sendStart(entry.first, entry.second);
    flush();
}

void HostLockstep::sendStart(ENetPeer *peer, Peer &info) {
    Message start;
    start.type = MessageType::Start;
    start.players = players_;
    for (int unit = 0; unit < kNetUnits; ++unit) start.seatOfUnit[unit] = startSeatOfUnit_[unit];
    sendMessage(peer, start);
    // Empty when the game starts; for a latecomer it holds the takeovers so far, which the guest
    // keeps until it reaches their steps.
    for (const auto &takeover : takeovers_) {
        Message m;
        m.type = MessageType::Takeover;
        m.takenSeat = takeover.first;
        m.step = uint32_t(takeover.second);
        sendMessage(peer, m);
    }
    // sent is still 0 here, so the next flush brings this guest every input from step 0, however
    // far the game is.
    info.started = true;
}

void HostLockstep::poll(int waitMs) {
    if (!host_) return;
    ENetEvent event;
    int result = enet_host_service(host_, &event, enet_uint32(waitMs > 0 ? waitMs : 0));
    while (result > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            enet_peer_timeout(event.peer, 0, kPeerTimeoutMs, kPeerTimeoutMs);
            peers_[event.peer].connectedAt = enet_time_get();
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            // A refused peer is already out of peers_ while ENet finishes closing it, so what it
            // still sends is thrown away.
            auto found = peers_.find(event.peer);
            if (found != peers_.end()) {
                Message message;
                std::string problem;
                if (decodeMessage(event.packet->data, event.packet->dataLength, message, problem)) {
                    handle(event.peer, found->second, message);
                } else {
                    say("a bad message from " + describePeer(event.peer) + " (" + problem + "): disconnected");
                    // A copy, because dropped has forget erase the entry in peers_ and reads info
                    // afterwards.
                    Peer info = found->second;
                    enet_peer_disconnect_now(event.peer, 0);  // told, once, without waiting for it
                    dropped(event.peer, info);
                }
            }
            enet_packet_destroy(event.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            auto found = peers_.find(event.peer);
            if (found != peers_.end()) {
                Peer info = found->second;
                dropped(event.peer, info);
            }
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
        result = enet_host_check_events(host_, &event);
    }
    // The player whose turn it is left while the host waited for its input.
    if (started_ && leader_ != 0 && seatGone_[leader_] && !pending_[leader_].has(step_)) {
        announceTakeover(leader_, step_);
        // With leader_ at 0 the step counts as the host's own: inputsAhead answers 0 and pauses
        // are kept here.
        leader_ = 0;
    }
    // A connection that never greets holds a place a player may want.
    const enet_uint32 now = enet_time_get();
    for (auto it = peers_.begin(); it != peers_.end();) {
        ENetPeer *peer = it->first;
        // Advanced first, since refuse erases this peer's entry and with it the iterator.
        ++it;
        if (peers_[peer].kind == PeerKind::Greeting && ENET_TIME_DIFFERENCE(now, peers_[peer].connectedAt) > kGreetingMs)
            refuse(peer, RefuseReason::NotAHello);
    }
}

void HostLockstep::handle(ENetPeer *peer, Peer &info, const Message &message) {
    if (info.kind == PeerKind::Greeting) {
        if (message.type == MessageType::Hello)
            greet(peer, info, message);
        else
            refuse(peer, RefuseReason::NotAHello);
        return;
    }
    switch (message.type) {
    case MessageType::Inputs:
        if (info.kind != PeerKind::Player) break;
        for (size_t i = 0; i < message.keys.size(); ++i) {
            const int64_t step = int64_t(message.step) + int64_t(i);
            if (step < step_) continue;  // already run: a copy
            // With step_ at 100, steps 100 to 16483 have a slot each; 16484 would land on slot 100
            // and overwrite an input still to come.
            if (step >= int64_t(step_) + Pending::kWindow) {
                if (!info.warnedOutOfTurn) say("player " + std::to_string(info.seat + 1) + " sent inputs too far ahead: ignored");
                info.warnedOutOfTurn = true;
                break;
            }
            Pending &pending = pending_[info.seat];
            // stepOf marks which step the slot holds: after a wrap slot 5 serves step 16389, and
            // has(16389) stays false while it still says 5.
            pending.stepOf[size_t(step % Pending::kWindow)] = int32_t(step);
            pending.keys[size_t(step % Pending::kWindow)] = message.keys[i];
        }
        return;
    case MessageType::PauseRequest:
        if (info.kind != PeerKind::Player) break;
        routePause();
        return;
    case MessageType::OutOfStep:
        if (info.kind == PeerKind::Player) {
            Message m;
            m.type = MessageType::OutOfStep;
            m.step = message.step;
            for (auto &entry : peers_)
                if (entry.second.kind != PeerKind::Greeting) sendMessage(entry.first, m);
            // Sent out before end, so the message does not depend on the game being polled again.
            enet_host_flush(host_);
            end(kNetworkGameBroken, "out of step at step " + std::to_string(message.step) + " (player " +
                                        std::to_string(info.seat + 1) + "'s world differs)");
        } else {
            say("the spectator at " + describePeer(peer) + " is out of step at step " + std::to_string(message.step));
            enet_peer_disconnect_later(peer, 0);
        }
        return;
    default:
        break;
    }
    // Anything else is not a guest's to send, or not this guest's.
    if (!info.warnedPause) say("ignored a message from " + describePeer(peer) + " that is not its to send");
    info.warnedPause = true;
}

void HostLockstep::greet(ENetPeer *peer, Peer &info, const Message &hello) {
    if (hello.protocol != kProtocolVersion) return refuse(peer, RefuseReason::ProtocolDiffers);
    if (hello.gameVersion != game_.gameVersion) return refuse(peer, RefuseReason::VersionDiffers);
    uint8_t seat = kSpectatorSeat;
    if (hello.role == Role::Player) {
        if (started_) return refuse(peer, RefuseReason::SeatsTaken);
        // kSpectatorSeat stands for none found yet; the lowest free seat from 1 wins, so a seat
        // freed before the start is given out again.
        for (uint8_t s = 1; s < players_ && seat == kSpectatorSeat; ++s)
            if (!seatPeer_[s]) seat = s;
        if (seat == kSpectatorSeat) return refuse(peer, RefuseReason::SeatsTaken);
        seatPeer_[seat] = peer;
        info.kind = PeerKind::Player;
    } else {
        int spectators = 0;
        for (const auto &entry : peers_) spectators += entry.second.kind == PeerKind::Spectator;
        if (spectators >= kMaxSpectators) return refuse(peer, RefuseReason::SpectatorsFull);
        info.kind = PeerKind::Spectator;
    }
    info.seat = seat;
    Message welcome;
    welcome.type = MessageType::Welcome;
    welcome.gameVersion = game_.gameVersion;
    welcome.seed = game_.seed;
    welcome.guided = game_.guided;
    welcome.rounds = uint16_t(game_.rounds);
    welcome.players = players_;
    welcome.seat = seat;
    welcome.worldHash = game_.worldHash;
    sendMessage(peer, welcome);
    if (started_) sendStart(peer, info);
    enet_host_flush(host_);
    if (seat == kSpectatorSeat)
        say("a spectator joined from " + describePeer(peer));
    else
        say("player " + std::to_string(seat + 1) + " joined from " + describePeer(peer) + " (" +
            std::to_string(guestsSeated()) + " of " + std::to_string(players_ - 1) + ")");
}

void HostLockstep::refuse(ENetPeer *peer, RefuseReason reason) {
    Message refusal;
    refusal.type = MessageType::Refuse;
    refusal.gameVersion = game_.gameVersion;
    refusal.reason = reason;
    sendMessage(peer, refusal);
    say("refused " + describePeer(peer) + ": " + describeRefusal(reason));
    // The later form lets the queued refusal go out before the connection closes.
    enet_peer_disconnect_later(peer, 0);
    forget(peer);
}

void HostLockstep::forget(ENetPeer *peer) {
    auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    if (found->second.kind == PeerKind::Player && seatPeer_[found->second.seat] == peer) seatPeer_[found->second.seat] = nullptr;
    peers_.erase(found);
}

void HostLockstep::dropped(ENetPeer *peer, Peer &info) {
    forget(peer);
    if (info.kind == PeerKind::Spectator) say("the spectator at " + describePeer(peer) + " left");
    if (info.kind != PeerKind::Player) return;
    const std::string who = "player " + std::to_string(info.seat + 1);
    if (!started_) {
        say(who + " left before the start: the seat is free again");
        return;
    }
    // Its inputs already in are still taken; the computer plays from the
    // first step it leads without one.
    seatGone_[info.seat] = true;
    say(who + " left at step " + std::to_string(step_) + ": the computer takes over its units");
}

void HostLockstep::takeoversDue(int step, const Team &team) {
    // Moves the window of steps that handle accepts from players; inputs for earlier steps then
    // count as copies.
    step_ = step;
    const uint8_t leader = leadingSeat(team, seatOfUnit_);
    // A player who left after sending inputs up to step 204 is still followed there, and replaced
    // at 205 if it leads then.
    if (leader != 0 && seatGone_[leader] && !pending_[leader].has(step)) announceTakeover(leader, step);
}

void HostLockstep::announceTakeover(uint8_t seat, int step) {
    flush();  // the inputs before the takeover's step go first
    takeOver(seat);
    takeovers_.emplace_back(seat, step);
    Message m;
    m.type = MessageType::Takeover;
    m.takenSeat = seat;
    m.step = uint32_t(step);
    for (auto &entry : peers_)
        if (entry.second.started) sendMessage(entry.first, m);
    say("the computer plays player " + std::to_string(seat + 1) + "'s units from step " + std::to_string(step));
}

int HostLockstep::inputsAhead(int step) const {
    // At most 1, for the current step alone; a step the host leads has none, as giveInput supplies
    // it.
    if (step != step_ || leader_ == 0) return 0;
    return pending_[leader_].has(step) ? 1 : 0;
}

uint8_t HostLockstep::takeInput(int step) {
    // Reads the slot without asking has, so call this only when inputsAhead(step) gave 1;
    // otherwise the slot may hold another step's keys.
    const uint8_t keys = pending_[leader_].keys[size_t(step % Pending::kWindow)];
    for (uint8_t seat = 1; seat < players_; ++seat)
        if (seat != leader_ && pending_[seat].has(step)) {
            for (auto &entry : peers_)
                if (entry.second.kind == PeerKind::Player && entry.second.seat == seat && !entry.second.warnedOutOfTurn) {
                    say("player " + std::to_string(seat + 1) + " gave input on a turn not its own: ignored");
                    entry.second.warnedOutOfTurn = true;
                }
        }
    giveInput(step, keys);
    return keys;
}

void HostLockstep::giveInput(int step, uint8_t keys) {
    // The position in log_ is the step itself: with 12 entries only step 12 is taken.
    if (int(log_.size()) != step) return;  // never: one input a step, in order
    if (step >= kMaxNetSteps) {
        end(kNetworkGameBroken, "the game reached the longest a network game may run");
        return;
    }
    log_.push_back(keys);
}

void HostLockstep::askPause() { routePause(); }

void HostLockstep::routePause() {
    // The host keeps the request itself when it leads or the leader has gone; otherwise it travels
    // to the leading player's side. Two requests cancel out.
    if (leader_ == 0 || seatGone_[leader_] || !seatPeer_[leader_]) {
        pauseRequested_ = !pauseRequested_;
        return;
    }
    Message m;
    m.type = MessageType::PauseRequest;
    sendMessage(seatPeer_[leader_], m);
}

void HostLockstep::worldHashAt(int step, uint64_t hash) {
    Message m;
    m.type = MessageType::Hash;
    m.step = uint32_t(step);
    m.hash = hash;
    // This can go out before the inputs that led to it, which wait for flush; the guest keeps the
    // hash until it has its own for the step.
    for (auto &entry : peers_)
        if (entry.second.started) sendMessage(entry.first, m);
}

void HostLockstep::flush() {
    if (!host_) return;
    for (auto &entry : peers_) {
        Peer &info = entry.second;
        if (!info.started) continue;
        while (info.sent < log_.size()) {
            // With 10 steps in log_ and 7 sent, the message starts at step 7 and carries 3 keys,
            // if the limit allows.
            const size_t count = std::min(log_.size() - info.sent, size_t(kMaxInputsPerMessage));
            Message m;
            m.type = MessageType::Inputs;
            m.step = uint32_t(info.sent);
            m.keys.assign(log_.begin() + long(info.sent), log_.begin() + long(info.sent + count));
            sendMessage(entry.first, m);
            info.sent += count;
        }
    }
    enet_host_flush(host_);
}

void HostLockstep::close(int waitMs) {
    if (!host_) return;
    flush();
    for (auto &entry : peers_) enet_peer_disconnect_later(entry.first, 0);
    const enet_uint32 until = enet_time_get() + enet_uint32(waitMs);
    ENetEvent event;
    // Guests are taken out as their disconnects are confirmed, so the wait ends early once all
    // have gone; after waitMs the rest are cut off.
    while (!peers_.empty() && ENET_TIME_LESS(enet_time_get(), until)) {
        if (enet_host_service(host_, &event, 20) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) peers_.erase(event.peer);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    enet_host_destroy(host_);
    host_ = nullptr;
}
