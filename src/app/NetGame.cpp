#include "app/NetGame.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "app/Display.h"
#include "app/ExitStatus.h"
#include "app/Loop.h"
#include "app/NetPacing.h"
#include "app/Pause.h"
#include "app/Session.h"
#include "app/Shutdown.h"
#include "app/Version.h"
#include "app/WindowKeys.h"
#include "combat/Team.h"
#include "computer/ComputerPlayer.h"
#include "guided/GuidedPlay.h"
#include "input/KeyboardMouseSource.h"
#include "net/GuestLockstep.h"
#include "net/HostLockstep.h"
#include "net/LockstepSeat.h"
#include "options/Options.h"
#include "replay/Recording.h"
#include "replay/WorldHash.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

// How long the host waits at the end for its guests to have every input.
constexpr int kGoodbyeMs = 3000;

// Escape or the window closed, seen without taking the events: while no step
// runs (the lobby, or waiting for a peer) nothing else reads them.
bool leftAsked() {
    SDL_PumpEvents();
    SDL_Event events[64];
    const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_QUITMASK | SDL_KEYDOWNMASK);
    for (int i = 0; i < count; ++i) {
        if (events[i].type == SDL_QUIT) return true;
        if (events[i].type == SDL_KEYDOWN && events[i].key.keysym.sym == SDLK_ESCAPE) return true;
    }
    return false;
}

// In the host's lobby, where no step reads the keys: takes them all.
bool returnPressed() {
    SDL_PumpEvents();
    SDL_Event events[64];
    const int count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_KEYDOWNMASK | SDL_KEYUPMASK);
    for (int i = 0; i < count; ++i)
        if (events[i].type == SDL_KEYDOWN && events[i].key.keysym.sym == SDLK_RETURN) return true;
    return false;
}

void setCaption(const std::string &text) { SDL_WM_SetCaption(text.c_str(), nullptr); }

// Who plays a unit, as this side says it: "you", "player 2", "computer".
std::string whoPlays(const Lockstep &lockstep, int unit) {
    const uint8_t seat = lockstep.seatOfUnit()[unit];
    if (seat == kSeatOfComputer) return "computer";
    const std::string player = "player " + std::to_string(seat + 1);
    return seat == lockstep.seat() ? player + ", you" : player;
}

// The caption of a network game: the world, whose turn it is and who plays
// each unit, set only when it changes.
class NetCaption {
public:
    explicit NetCaption(const Lockstep &lockstep) : lockstep_(lockstep) {}
    void show(uint64_t worldNumber, bool recordingLost) {
        const int unit = world.team->currentUnit;
        std::string text = "Vorlakin - world " + std::to_string(worldNumber) + " - unit " + std::to_string(unit + 1) +
                           "'s turn (" + whoPlays(lockstep_, unit) + ")";
        if (lockstep_.seat() == kSpectatorSeat) text += " - watching";
        if (recordingLost) text += " - recording lost";
        if (text != shown_) setCaption(text);
        shown_ = text;
    }

private:
    const Lockstep &lockstep_;
    std::string shown_;
};

void printSeats(const Lockstep &lockstep) {
    std::string line = "vorlakin:";
    for (int unit = 0; unit < kNetUnits; ++unit)
        line += std::string(unit ? "," : "") + " unit " + std::to_string(unit + 1) + ": " + whoPlays(lockstep, unit);
    std::fprintf(stderr, "%s\n", line.c_str());
}

struct NetWorld {
    uint64_t number = 0;
    bool guided = false;
    int rounds = 0;
};

// The host's lobby: until every seat is taken, Return, or Escape (false).
bool hostLobby(HostLockstep &lockstep, uint64_t worldNumber) {
    int shownSeated = -1;
    while (!lockstep.seatsFilled()) {
        lockstep.poll(20);
        const int seated = lockstep.guestsSeated();
        if (seated != shownSeated)
            setCaption("Vorlakin - world " + std::to_string(worldNumber) + " - waiting for players: " +
                       std::to_string(seated) + " of " + std::to_string(lockstep.players() - 1) +
                       " (Return starts now)");
        shownSeated = seated;
        if (leftAsked()) return false;
        if (returnPressed()) break;
    }
    lockstep.start();
    return true;
}

// Opens or joins the game and makes its world; null when it cannot be played.
std::unique_ptr<Lockstep> meet(const Options &options, NetWorld &game, int &status) {
    status = kNetworkGameBroken;
    if (options.network == Options::Network::Host) {
        game.number = options.seedGiven ? options.seed : uint64_t(std::time(nullptr));
        game.guided = options.guided;
        game.rounds = options.guided ? options.rounds : 0;
        seedRandom(gameRandom, game.number);
        showWorldNumber(game.number);
        generateWorld();
        HostedGame hosted;
        hosted.seed = game.number;
        hosted.guided = game.guided;
        hosted.rounds = game.rounds;
        hosted.players = options.players;
        hosted.worldHash = hashWorld();
        hosted.gameVersion = kGameVersion;
        auto host = std::make_unique<HostLockstep>();
        if (!host->open(options.endpoint, hosted)) return nullptr;
        if (!hostLobby(*host, game.number)) {
            host->close(0);
            status = 0;
            return nullptr;
        }
        return host;
    }
    auto guest = std::make_unique<GuestLockstep>();
    Message welcome;
    const Role role = options.network == Options::Network::Watch ? Role::Spectator : Role::Player;
    if (!guest->join(options.endpoint, role, kGameVersion, welcome)) return nullptr;
    game.number = welcome.seed;
    game.guided = welcome.guided;
    game.rounds = welcome.rounds;
    seedRandom(gameRandom, game.number);
    showWorldNumber(game.number);
    generateWorld();
    if (!guest->checkWorld(hashWorld(), welcome.worldHash)) return nullptr;
    setCaption("Vorlakin - world " + std::to_string(game.number) + " - waiting for the host to start");
    if (!guest->awaitStart(leftAsked)) {
        status = guest->overStatus();
        guest->close(1000);
        return nullptr;
    }
    return guest;
}

}  // namespace

int playNetGame(const Options &options, Display &display, Recording &recording) {
    NetWorld game;
    int status = 0;
    std::unique_ptr<Lockstep> lockstep = meet(options, game, status);
    if (!lockstep) {
        recording.abandon();
        shutdownGame();
        return status;
    }
    printSeats(*lockstep);

    if (recording.isOpen()) {
        ReplayHeader header;
        header.formatVersion = kReplayFormatVersion;
        std::snprintf(header.gameVersion, sizeof header.gameVersion, "%s", kGameVersion);
        header.seed = game.number;
        header.guided = game.guided;
        header.rounds = game.rounds;
        header.window = options.window;
        header.width = options.width;
        header.height = options.height;
        // Who played as this side saw it at the start: the computer's units
        // (the host's and this side's own); a takeover later is not said.
        for (int unit = 0; unit < kNetUnits; ++unit)
            if (lockstep->seatOfUnit()[unit] == kSeatOfComputer ||
                (lockstep->seatOfUnit()[unit] == lockstep->seat() && ((options.computerUnits >> unit) & 1u)))
                header.computerUnits |= uint8_t(1u << unit);
        header.level = options.computerLevel;
        recording.start(header);
    }

    // This side's computer plays the units the options gave it among this
    // seat's own, and on the host those of the empty and the left seats.
    uint32_t computerUnits = lockstep->takenUnits();
    for (int unit = 0; unit < kNetUnits; ++unit)
        if (lockstep->seatOfUnit()[unit] == lockstep->seat() && (options.computerUnits >> unit) & 1u)
            computerUnits |= 1u << unit;
    ComputerPlayer computer(computerUnits, options.computerLevel, game.number);

    PauseScreen pauseScreen(display, options.sound, true);
    WindowKeys windowKeys(display, pauseScreen);
    KeyboardMouseSource keyboard(&windowKeys, &display.pointerCentre);

    Session session;
    LockstepSeat seat(*lockstep, keyboard, computer, session.step, session.paused);
    NetPacing pacing(*lockstep, session, leftAsked);
    NetCaption caption(*lockstep);
    session.worldNumber = game.number;
    session.local = &seat;
    session.pacing = &pacing;
    session.pauseScreen = &pauseScreen;
    session.display = &display;
    if (recording.isOpen()) session.recording = &recording;
    // Keys change hands with every turn: no charge carries into the next.
    for (int unit = 0; unit < kMaxUnits; ++unit)
        session.seats.ofUnit[unit] = lockstep->seatOfUnit()[unit] == lockstep->seat() ? kLocalSeat : Seat(1);

    GuidedPlay guided;
    if (game.guided) {
        Controller controllers[kMaxUnits];
        for (int unit = 0; unit < kMaxUnits; ++unit)
            controllers[unit] = lockstep->seatOfUnit()[unit] == kSeatOfComputer || ((computerUnits >> unit) & 1u)
                                    ? Controller::Computer
                                    : Controller::Player;
        GuidedSetup setup;
        setup.seed = game.number;
        setup.rounds = game.rounds;
        setup.width = display.width;
        setup.height = display.height;
        setup.controllers = controllers;
        startGuidedPlay(guided, setup);
        session.guided = &guided;
    }
    session.afterFrame = [&](int) {
        caption.show(game.guided ? guided.match.seed : game.number, recording.lost());
    };

    runLoop(session);

    status = lockstep->over() ? lockstep->overStatus() : 0;
    lockstep->close(kGoodbyeMs);
    if (game.guided) stopGuidedPlay(guided);
    const bool recorded = recording.close();
    shutdownGame();
    return status != 0 ? status : recorded ? 0 : kRecordingLost;
}
