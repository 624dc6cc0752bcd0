// Vorlakin: turn-based artillery on a round planet.

#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "guided/GuidedPlay.h"
#include "shell/ConsoleWait.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/Shutdown.h"
#include "shell/World.h"
#include "sound/Music.h"

int main(int, char **) {
    if (!initPlatform(1280, 1024, 32)) {
        SDL_Quit();
        waitForConsoleKey();
        return -1;
    }

    // The world depends only on the time: every generator draws from this one
    // sequence, in turn: crust, trees, stars, clouds, ocean rim, then the units.
    const uint64_t seed = uint64_t(std::time(nullptr));
    seedRandom(gameRandom, seed);
    generateWorld();

    // Guided play, until the command line asks for it: VORLAKIN_GUIDED set,
    // VORLAKIN_ROUNDS the rounds of the match.
    if (std::getenv("VORLAKIN_GUIDED")) {
        GuidedSetup setup;
        setup.seed = seed;
        if (const char *rounds = std::getenv("VORLAKIN_ROUNDS")) setup.rounds = std::atoi(rounds);
        startGuidedPlay(setup);
        runGuidedLoop();
        stopGuidedPlay();
        shutdownGame();
        return 0;
    }

    while (!world.quitRequested) {
        runFrame();
        drainEvents();
        switchTrackIfEnded();
    }

    shutdownGame();
    return 0;
}
