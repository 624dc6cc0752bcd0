// Rotates short music tracks through the real mixer: its audio thread calls
// the finished hook while the main thread switches tracks between "frames".
// Built with ThreadSanitizer, which reports any access the two threads share
// without ordering. Usage: rotation_tsan FOLDER SWITCHES DEADLINE_SECONDS
// (FOLDER holds Music/): runs until that many track switches have been made,
// however slowly the machine plays them; fails when the deadline passes first.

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
    if (argc != 4 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: rotation_tsan FOLDER SWITCHES DEADLINE_SECONDS\n");
        return 2;
    }
    const int wantedSwitches = std::atoi(argv[2]);
    const Uint32 deadlineMs = Uint32(std::atof(argv[3]) * 1000);

    if (SDL_Init(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 2048) != 0) {
        std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
        return 2;
    }
    Mix_HookMusicFinished(onMusicFinished);
    playRandomTrack();

    int switches = 0;
    const Uint32 start = SDL_GetTicks();
    while (switches < wantedSwitches && SDL_GetTicks() - start < deadlineMs) {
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

    std::printf("%d track switches in %u ms\n", switches, unsigned(SDL_GetTicks() - start));
    return switches >= wantedSwitches ? 0 : 3;
}
