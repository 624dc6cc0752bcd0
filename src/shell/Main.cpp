// Vorlakin: turn-based artillery on a round planet.

#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "replay/Playback.h"
#include "replay/Recording.h"
#include "replay/Verify.h"
#include "shell/ConsoleWait.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/Shutdown.h"
#include "shell/World.h"
#include "sound/Music.h"

int main(int, char **) {
    // TEMPORARY, until the command line asks for replays: a file to record
    // to, to watch or to verify, named in the environment.
    const char *recordPath = std::getenv("VORLAKIN_TEST_RECORD");
    const char *replayPath = std::getenv("VORLAKIN_TEST_REPLAY");
    if (const char *verifyPath = std::getenv("VORLAKIN_TEST_VERIFY")) return verifyReplay(verifyPath);
    if (replayPath && !openReplay(replayPath)) return kReplayUnreadable;

    if (!initPlatform(1280, 1024, 32)) {
        SDL_Quit();
        waitForConsoleKey();
        return -1;
    }
    if (replayPath) return playReplay(1);  // TEMPORARY

    // The world depends only on the time: every generator draws from this one
    // sequence, in turn: crust, trees, stars, clouds, ocean rim, then the units.
    const uint64_t seed = std::time(nullptr);
    seedRandom(gameRandom, seed);
    generateWorld();
    if (recordPath && !openRecording(recordPath, seed)) {  // TEMPORARY
        shutdownGame();
        return 1;
    }

    while (!world.quitRequested) {
        runFrame();
        drainEvents();
        switchTrackIfEnded();
    }

    closeRecording();
    shutdownGame();
    return 0;
}
