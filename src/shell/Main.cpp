// Vorlakin: turn-based artillery on a round planet.

#include <SDL.h>

#include <ctime>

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
    seedRandom(gameRandom, std::time(nullptr));
    generateWorld();

    while (!world.quitRequested) {
        runFrame();
        drainEvents();
        switchTrackIfEnded();
    }

    shutdownGame();
    return 0;
}
