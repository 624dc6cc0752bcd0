#include "shell/Shutdown.h"

#include <SDL_mixer.h>

#include "shell/World.h"
#include "sound/Music.h"

void shutdownGame() {
    stopMusicRotation();  // a track ending from here on is not replaced
    Mix_HaltMusic();
    Mix_FreeMusic(world.music);
    world.music = nullptr;
    Mix_CloseAudio();
    freeWorld();
}
