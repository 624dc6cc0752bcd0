// Vorlakin: turn-based artillery on a round planet.

#include <SDL.h>
#include <SDL_mixer.h>

#include <ctime>

#include "shell/ConsoleWait.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/Platform.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "sound/Music.h"

int main(int, char **) {
    if (!initPlatform(1280, 1024, 32)) {
        SDL_Quit();
        waitForConsoleKey();
        return -1;
    }

    // The world depends only on the time: every generator draws from this sequence.
    seedRandom(gameRandom, std::time(nullptr));
    generateWorld();

    while (!world.quitRequested) {
        runFrame();
        drainEvents();
        switchTrackIfEnded();
    }

    stopMusicRotation();
    Mix_HaltMusic();
    Mix_FreeMusic(world.music);
    world.music = nullptr;
    Mix_CloseAudio();
    freeWorld();
    return 0;
}
