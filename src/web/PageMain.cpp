// The game in a web page. The page turns its address's query into a command
// line, read by the same option code as the native game's; the game is then
// started as the native main starts it, except that the browser owns the
// loop: each animation frame takes the steps that are due at the steady
// step rate (a pacing that never sleeps), since a page may not block.

#include <SDL.h>
#include <emscripten.h>

#include <ctime>
#include <memory>

#include "app/Display.h"
#include "app/Loop.h"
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
#include "replay/Recording.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplaySource.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

// Every game in the page is recorded here, in the page's memory, so that a
// finished game can be saved as a download.
constexpr const char *kPageRecording = "/game.vkr";

ReplayHeader recordingHeader(uint64_t worldNumber, const Options &options) {
    ReplayHeader header;
    header.formatVersion = kReplayFormatVersion;
    std::snprintf(header.gameVersion, sizeof header.gameVersion, "%s", kGameVersion);
    header.seed = worldNumber;
    header.guided = options.guided;
    header.rounds = options.guided ? options.rounds : 0;
    return header;
}

// What the native main keeps on its stack for the length of a game; here it
// must outlive main, which returns to the browser.
struct PageGame {
    Options options;
    Display display;
    Recording recording;
    std::unique_ptr<PauseScreen> pauseScreen;
    std::unique_ptr<WindowKeys> windowKeys;
    std::unique_ptr<KeyboardMouseSource> keyboard;
    StepClockPacing pace{false};
    TurnCaption caption;
    Session session;
    std::unique_ptr<ComputerPlayer> computer;
    std::unique_ptr<ComputerSource> computerSeat;
    GuidedPlay guided;
    // A replay watched: the native watchReplay's loop, a frame at a time.
    OpenedReplay replay;
    std::unique_ptr<ReplaySource> replaySource;
    std::unique_ptr<ReplayCheck> check;
};

PageGame *game = nullptr;

void endGame() {
    if (game->check) {
        // Prints "frames N hash H" and any difference, as the native game does.
        game->check->finish(game->session.step - 1, game->session.stopped);
        if (game->replay.header.guided) stopGuidedPlay(game->guided);
        shutdownGame();
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module['gameEnded']) Module['gameEnded'](UTF8ToString($0)); }, "");
        return;
    }
    if (game->options.guided) stopGuidedPlay(game->guided);
    const bool recorded = game->recording.isOpen();
    game->recording.close();
    shutdownGame();
    emscripten_cancel_main_loop();
    // The page offers the recording (index.html).
    EM_ASM({ if (Module['gameEnded']) Module['gameEnded'](UTF8ToString($0)); },
           recorded ? game->options.recordPath.c_str() : "");
}

void animationFrame() {
    if (!runDueSteps(game->session)) endGame();
}

void startGame(PageGame &g) {
    const Options &options = g.options;
    const uint64_t worldNumber = options.seedGiven ? options.seed : uint64_t(std::time(nullptr));
    seedRandom(gameRandom, worldNumber);
    if (!options.classic) showWorldNumber(worldNumber);
    generateWorld();

    const std::string recordPath = options.recordPath.empty() ? kPageRecording : options.recordPath;
    if (g.recording.open(recordPath.c_str(), recordingHeader(worldNumber, options))) {
        g.options.recordPath = recordPath;
        g.session.recording = &g.recording;
    }

    g.pauseScreen = std::make_unique<PauseScreen>(g.display, options.sound, true);
    g.windowKeys = std::make_unique<WindowKeys>(g.display, *g.pauseScreen);
    g.keyboard = std::make_unique<KeyboardMouseSource>(options.classic ? nullptr : g.windowKeys.get(),
                                                       options.classic ? nullptr : &g.display.pointerCentre);
    Session &session = g.session;
    session.worldNumber = worldNumber;
    session.local = g.keyboard.get();
    // The steady step rate in every way of playing: the browser shows a
    // picture when it is ready, and the steps due by then are taken.
    session.pacing = &g.pace;
    if (!options.classic) session.caption = &g.caption;
    session.pauseScreen = g.pauseScreen.get();
    if (!options.classic) session.display = &g.display;

    if (options.computerUnits != 0) {
        g.computer = std::make_unique<ComputerPlayer>(options.computerUnits, options.computerLevel, worldNumber);
        g.computerSeat = std::make_unique<ComputerSource>(*g.computer);
        session.computer = g.computerSeat.get();
        for (int unit = 0; unit < kMaxUnits; ++unit)
            if (g.computer->plays(unit)) session.seats.ofUnit[unit] = kComputerSeat;
    }
    if (options.guided) {
        Controller controllers[kMaxUnits];
        for (int unit = 0; unit < kMaxUnits; ++unit)
            controllers[unit] =
                session.seats.ofUnit[unit] == kComputerSeat ? Controller::Computer : Controller::Player;
        GuidedSetup setup;
        setup.seed = worldNumber;
        setup.rounds = options.rounds;
        setup.width = g.display.width;
        setup.height = g.display.height;
        setup.controllers = controllers;
        startGuidedPlay(g.guided, setup);
        session.guided = &g.guided;
    }
}

// The viewer's own key: Escape stops the replay.
bool viewerLeft() {
    SDL_Event event;
    bool left = false;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) left = true;
    return left;
}

// The opened replay played in the page, checked as it goes, at the steady step
// rate whatever speed was asked: the page draws when the browser is ready.
void startWatching(PageGame &g) {
    const ReplayHeader &header = g.replay.header;
    seedRandom(gameRandom, header.seed);
    generateWorld();
    g.pauseScreen = std::make_unique<PauseScreen>(g.display, !world.sounds.silent, false);
    Session &session = g.session;
    if (header.guided) {
        GuidedSetup setup;
        setup.seed = header.seed;
        setup.rounds = header.rounds;
        setup.width = g.display.width;
        setup.height = g.display.height;
        startGuidedPlay(g.guided, setup);
        session.guided = &g.guided;
    }
    g.replaySource = std::make_unique<ReplaySource>(g.replay.reader);
    g.check = std::make_unique<ReplayCheck>(g.replay.reader, header, g.replay.path.c_str(), kGameVersion);
    session.worldNumber = header.seed;
    session.local = g.replaySource.get();
    session.check = g.check.get();
    session.pacing = &g.pace;
    session.recentres = false;
    session.pauseScreen = g.pauseScreen.get();
    session.display = &g.display;
    session.viewerLeft = viewerLeft;
}

}  // namespace

int main(int argc, char **argv) {
    // Help, the version, or a refusal of bad options: answered on the page.
    StartRequest request = readStartRequest(argc, argv);
    // A page cannot open the UDP connections network play needs: refused in
    // the options' own words, rather than a game alone.
    if (request.kind == StartRequest::kPlay && request.options.network != Options::Network::None) {
        request.kind = StartRequest::kRefuse;
        request.problem = "network play (--host, --join, --watch) is not available in the browser";
    }
    if (request.kind != StartRequest::kPlay) return answerWithoutPlaying(request);

    // A replay checked without a window prints its line; one to watch is read
    // before the picture starts, as natively.
    if (!request.options.verifyPath.empty()) return verifyReplay(request.options.verifyPath.c_str());
    game = new PageGame;
    game->options = request.options;
    const bool watching = !game->options.replayPath.empty();
    if (watching && !openReplay(game->replay, game->options.replayPath.c_str())) return kReplayUnreadable;
    if (!startPlatform(game->options, game->display)) {
        SDL_Quit();
        return -1;
    }
    if (watching)
        startWatching(*game);
    else
        startGame(*game);
    // 0: at the browser's animation frames. Never returns: main's stack is
    // left, which is why the game lives on the heap.
    emscripten_set_main_loop(animationFrame, 0, 1);
    return 0;
}
