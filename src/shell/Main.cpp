// Vorlakin: turn-based artillery on a round planet.

#include <SDL.h>

#include <ctime>
#include <memory>

#include "combat/Team.h"
#include "computer/ComputerPlayer.h"
#include "guided/GuidedPlay.h"
#include "options/Options.h"
#include "options/StartRequest.h"
#include "replay/Playback.h"
#include "replay/Recording.h"
#include "replay/Verify.h"
#include "shell/ConsoleWait.h"
#include "shell/Display.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/Pause.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/Shutdown.h"
#include "shell/TurnCaption.h"
#include "shell/World.h"
#include "sound/Music.h"

namespace {

constexpr int kRecordingFailed = 1;  // the game started, but its record could not be written

// The game's own loop: a frame, then its events, until something asks to quit.
// With options, the caption says whose turn it is and who plays it.
void playClassicLoop(uint64_t worldNumber, const ComputerPlayer *computer) {
    TurnCaption caption;
    while (!world.quitRequested) {
        runFrame();
        if (!playerOptions.classic) {
            const int unit = world.team->currentUnit;
            caption.show(worldNumber, unit, computer && computer->plays(unit));
        }
        drainEvents();
        switchTrackIfEnded();
        waitWhilePaused();
    }
}

// Guided play's caption follows the rounds' worlds and the turns.
void showGuidedCaption() {
    static TurnCaption caption;
    const int unit = world.team->currentUnit;
    caption.show(guidedPlay.match.seed, unit,
                 unit < kMatchMaxUnits && guidedPlay.hud.controllers[unit] == Controller::Computer);
}

// Guided play: its own loop of steady steps, rounds and results.
void playGuidedMatch(uint64_t worldNumber, const ComputerPlayer *computer) {
    Controller controllers[kMatchMaxUnits];
    for (int unit = 0; unit < kMatchMaxUnits; ++unit)
        controllers[unit] = computer && computer->plays(unit) ? Controller::Computer : Controller::Player;
    GuidedSetup setup;
    setup.seed = worldNumber;
    setup.rounds = playerOptions.rounds;
    setup.width = display.width;
    setup.height = display.height;
    setup.controllers = controllers;
    startGuidedPlay(setup);
    runGuidedLoop(0, showGuidedCaption);
    stopGuidedPlay();
}

}  // namespace

int main(int argc, char **argv) {
    // Help, the version, or a refusal of bad options: answered, nothing played.
    const StartRequest request = readStartRequest(argc, argv);
    if (request.kind != StartRequest::kPlay) return answerWithoutPlaying(request);
    playerOptions = request.options;

    // A recorded game checked with no window and no sound; one to watch is
    // read before any window opens, so that a file that is no replay opens none.
    if (!playerOptions.verifyPath.empty()) return verifyReplay(playerOptions.verifyPath.c_str());
    const bool watching = !playerOptions.replayPath.empty();
    if (watching && !openReplay(playerOptions.replayPath.c_str())) return kReplayUnreadable;

    if (!initPlatform(playerOptions)) {
        SDL_Quit();
        waitForConsoleKey();
        return -1;
    }
    if (watching) return playReplay(playerOptions.replaySpeed);

    // The world depends only on its number, the time unless one was asked
    // for: every generator draws from this one sequence, in turn: crust,
    // trees, stars, clouds, ocean rim, then the units.
    const uint64_t worldNumber = playerOptions.seedGiven ? playerOptions.seed : uint64_t(std::time(nullptr));
    seedRandom(gameRandom, worldNumber);
    if (!playerOptions.classic) showWorldNumber(worldNumber);
    generateWorld();
    // Opened only now that the game has started: a start that fails leaves
    // an existing file as it was.
    if (!playerOptions.recordPath.empty() &&
        !openRecording(playerOptions.recordPath.c_str(), worldNumber, playerOptions.guided, playerOptions.rounds)) {
        shutdownGame();
        return kRecordingFailed;
    }

    // Planned on this thread, between frames, reading the world as it stands.
    std::unique_ptr<ComputerPlayer> computer;
    if (playerOptions.computerUnits != 0) {
        computer = std::make_unique<ComputerPlayer>(playerOptions.computerUnits, playerOptions.computerLevel,
                                                    worldNumber);
        computerAtKeys = computer.get();
    }
    if (playerOptions.guided) {
        playGuidedMatch(worldNumber, computer.get());
    } else {
        playClassicLoop(worldNumber, computer.get());
    }

    closeRecording();
    computerAtKeys = nullptr;
    shutdownGame();
    return 0;
}
