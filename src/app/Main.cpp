// Vorlakin: turn-based artillery on a round planet.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/Display.h"
#include "app/ExitStatus.h"
#include "app/FastForward.h"
#include "app/Loop.h"
#include "app/NetGame.h"
#include "app/Pacing.h"
#include "app/Pause.h"
#include "app/PlatformStart.h"
#include "app/ReplayRun.h"
#include "app/Session.h"
#include "app/Shutdown.h"
#include "app/TurnCaption.h"
#include "app/Version.h"
#include "app/WindowKeys.h"
#include "computer/ComputerPlayer.h"
#include "computer/ComputerSource.h"
#include "guided/GuidedPlay.h"
#include "input/KeyboardMouseSource.h"
#include "options/Options.h"
#include "options/StartRequest.h"
#include "options/Usage.h"
#include "replay/Recording.h"
#include "shell/ConsoleWait.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {


// A recording prepared and not yet started, to be taken back if the start
// ends the program on its way (no sound device exits from inside it).
Recording *preparedRecording = nullptr;
void abandonPreparedRecording() {
    if (preparedRecording) preparedRecording->abandon();
    preparedRecording = nullptr;
}

ReplayHeader recordingHeader(uint64_t worldNumber, const Options &options) {
    ReplayHeader header;
    header.formatVersion = kReplayFormatVersion;
    std::snprintf(header.gameVersion, sizeof header.gameVersion, "%s", kGameVersion);
    header.seed = worldNumber;
    header.guided = options.guided;
    header.rounds = options.guided ? options.rounds : 0;
    header.window = options.window;
    header.width = options.width;
    header.height = options.height;
    header.computerUnits = uint8_t(options.computerUnits);
    header.level = options.computerLevel;
    return header;
}

// A game played at this machine's keyboard and mouse, with whatever the
// options add: the computer at some units, guided play, a recording.
int playGame(const Options &options, Display &display, uint64_t worldNumber, Recording &recording) {
    // Every generator draws from this one sequence, in turn: crust, trees,
    // stars, clouds, ocean rim, then the units.
    seedRandom(gameRandom, worldNumber);
    if (!options.classic) showWorldNumber(worldNumber);
    generateWorld();

    // Emptied and begun only now that the game has started: a start that
    // fails leaves an existing file as it was.
    preparedRecording = nullptr;
    if (recording.isOpen()) recording.start();

    PauseScreen pauseScreen(display, options.sound, true);
    WindowKeys windowKeys(display, pauseScreen);
    // The classic start has no pause and no window keys: every event is the
    // game's, measured from the classic centre.
    KeyboardMouseSource keyboard(options.classic ? nullptr : &windowKeys,
                                 options.classic ? nullptr : &display.pointerCentre);
    FrameRestPacing classicPace;
    StepClockPacing steadyPace;
    FastForwardPacing fastForward(steadyPace);
    TurnCaption caption;

    Session session;
    session.worldNumber = worldNumber;
    session.local = &keyboard;
    session.pacing = options.guided ? static_cast<Pacing *>(&steadyPace) : &classicPace;
    if (!options.classic) session.caption = &caption;
    session.pauseScreen = &pauseScreen;
    if (!options.classic) session.display = &display;
    if (recording.isOpen()) session.recording = &recording;

    // Planned on this thread, between frames, reading the world as it stands.
    std::unique_ptr<ComputerPlayer> computer;
    std::unique_ptr<ComputerSource> computerSeat;
    if (options.computerUnits != 0) {
        computer = std::make_unique<ComputerPlayer>(options.computerUnits, options.computerLevel, worldNumber);
        computerSeat = std::make_unique<ComputerSource>(*computer);
        session.computer = computerSeat.get();
        for (int unit = 0; unit < kMaxUnits; ++unit)
            if (computer->plays(unit)) session.seats.ofUnit[unit] = kComputerSeat;
    }

    GuidedPlay guided;
    if (options.guided) {
        Controller controllers[kMaxUnits];
        for (int unit = 0; unit < kMaxUnits; ++unit)
            controllers[unit] =
                session.seats.ofUnit[unit] == kComputerSeat ? Controller::Computer : Controller::Player;
        GuidedSetup setup;
        setup.seed = worldNumber;
        setup.rounds = options.rounds;
        setup.width = display.width;
        setup.height = display.height;
        setup.controllers = controllers;
        startGuidedPlay(guided, setup);
        session.guided = &guided;
        windowKeys.askBeforeLeaving(&guided);
        if (session.computer) {
            session.pacing = session.fastForward = &fastForward;
            windowKeys.fastForwardWith(&fastForward);
        }
    }

    runLoop(session);

    if (options.guided) stopGuidedPlay(guided);
    const bool recorded = recording.close();
    shutdownGame();
    return recorded ? 0 : kRecordingLost;
}

}  // namespace

int main(int argc, char **argv) {
    // Help, the version, or a refusal of bad options: answered, nothing played.
    const StartRequest request = readStartRequest(argc, argv);
    if (request.kind != StartRequest::kPlay) return answerWithoutPlaying(request);
    const Options &options = request.options;

    // A recorded game checked with no window and no sound; one to watch is
    // read before any window opens, so that a file that is no replay opens none.
    if (!options.verifyPath.empty())
        return verifyReplay(options.verifyPath.c_str(), isatty(fileno(stderr)) ? stderr : nullptr);
    OpenedReplay replay;
    const bool watching = !options.replayPath.empty();
    if (watching && !openReplay(replay, options.replayPath.c_str())) return kReplayUnreadable;

    // A replay opens on the screen it was recorded on, unless asked otherwise.
    Options screen = options;
    if (watching) useRecordedScreen(replay.header, screen);
    // A size the screen cannot hold is refused before anything is made.
    const std::string tooLarge = sizeBeyondScreen(screen);
    if (!tooLarge.empty()) {
        std::fprintf(stderr, "vorlakin: %s\n%s\n", tooLarge.c_str(), kHelpHint);
        SDL_Quit();
        return kRefusedStatus;
    }

    // The world depends only on its number, the time unless one was asked
    // for. A recording carries it, and is opened before any window, so that
    // a file that cannot be written opens none.
    const uint64_t worldNumber = options.seedGiven ? options.seed : uint64_t(std::time(nullptr));
    Recording recording;
    if (!options.recordPath.empty()) {
        if (!recording.prepare(options.recordPath.c_str(), recordingHeader(worldNumber, options)))
            return kRecordingFailed;
        preparedRecording = &recording;
        std::atexit(abandonPreparedRecording);
    }

    Display display;
    if (!startPlatform(screen, display)) {
        abandonPreparedRecording();
        SDL_Quit();
        waitForConsoleKey();
        return -1;
    }
    if (watching) return watchReplay(replay, options.replaySpeed, display);
    if (options.network != Options::Network::None) {
        // Begun, or taken back, inside: its header waits for the host's world.
        const int status = playNetGame(options, display, recording);
        preparedRecording = nullptr;
        return status;
    }
    return playGame(options, display, worldNumber, recording);
}
