// Rotates short music tracks through the real mixer: its audio thread calls
// the finished hook while the main thread switches tracks between "frames".
// Built with ThreadSanitizer, which reports any access the two threads share
// without ordering. Usage: rotation_tsan FOLDER SECONDS (FOLDER holds Music/).

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "shell/Random.h"
#include "shell/World.h"
#include "sound/Music.h"

World world;

int main(int argc, char **argv) {
    if (argc != 3 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: rotation_tsan FOLDER SECONDS\n");
        return 2;
    }
    const Uint32 runMs = Uint32(std::atof(argv[2]) * 1000);

    if (SDL_Init(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 2048) != 0) {
        std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
        return 2;
    }
    Mix_HookMusicFinished(onMusicFinished);
    playRandomTrack();

    int switches = 0;
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < runMs) {
        if (musicTrackEnded.load()) ++switches;
        switchTrackIfEnded();
        randomInt();   // frames draw from the game's sequence (ocean kicks, tree-hit sounds)
        SDL_Delay(8);  // a frame's sleep
    }

    // The game's shutdown: halting a playing track calls the hook once more on some mixers.
    stopMusicRotation();
    Mix_HaltMusic();
    Mix_FreeMusic(world.music);
    world.music = nullptr;
    Mix_CloseAudio();
    SDL_Quit();

    std::printf("%d track switches\n", switches);
    return switches > 0 ? 0 : 3;
}
