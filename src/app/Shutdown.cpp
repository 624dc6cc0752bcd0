#include "app/Shutdown.h"

#include <SDL_mixer.h>

#include "shell/World.h"
#include "sound/Music.h"

void shutdownGame() {
    stopMusicRotation();  // a track ending from here on is not replaced
    // Without sound the mixer was never opened: nothing of it to stop.
    if (!world.sounds.silent) {
        Mix_HaltMusic();
        Mix_FreeMusic(world.music);
        world.music = nullptr;
        Mix_CloseAudio();
    }
    freeWorld();
}
