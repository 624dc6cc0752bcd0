// Vorlakin: turn-based artillery on a round planet.

#include <SDL.h>

#include <cstdio>
#include <ctime>

#include "options/Options.h"
#include "options/StartRequest.h"
#include "shell/ConsoleWait.h"
#include "shell/Display.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/Pause.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/Shutdown.h"
#include "shell/World.h"
#include "sound/Music.h"

namespace {

// ---- Recorded games: where recording, replaying and verifying plug in. ----
bool asksForRecordedGame(const Options &options) {
    return !options.recordPath.empty() || !options.replayPath.empty() || !options.verifyPath.empty();
}

int playRecordedGame(const Options &) {
    std::fprintf(stderr, "vorlakin: recorded games are not built yet\n");
    return kRefusedStatus;
}
// ---- end of recorded games ----

}  // namespace

int main(int argc, char **argv) {
    // Help, the version, or a refusal of bad options: answered, nothing played.
    const StartRequest request = readStartRequest(argc, argv);
    if (request.kind != StartRequest::kPlay) return answerWithoutPlaying(request);
    playerOptions = request.options;
    if (asksForRecordedGame(playerOptions)) return playRecordedGame(playerOptions);

    if (!initPlatform(playerOptions)) {
        SDL_Quit();
        waitForConsoleKey();
        return -1;
    }

    // The world depends only on its number, the time unless one was asked
    // for: every generator draws from this one sequence, in turn: crust,
    // trees, stars, clouds, ocean rim, then the units.
    const uint64_t worldNumber = playerOptions.seedGiven ? playerOptions.seed : uint64_t(std::time(nullptr));
    seedRandom(gameRandom, worldNumber);
    if (!playerOptions.classic) showWorldNumber(worldNumber);
    generateWorld();

    while (!world.quitRequested) {
        runFrame();
        drainEvents();
        switchTrackIfEnded();
        waitWhilePaused();
    }

    shutdownGame();
    return 0;
}
