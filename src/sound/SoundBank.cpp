#include "sound/SoundBank.h"

#include <SDL.h>

#include "shell/World.h"
#include "sound/SoundFileSize.h"

namespace {

constexpr int kFirstFreeChannel = -1;
constexpr int kLoopForever = -1;
constexpr int kNoTimeLimit = -1;

// A file that is missing, unreadable or far too large gives null, which
// plays as silence.
Mix_Chunk *loadEffect(const char *file) {
    if (isOversizedSoundFile(file)) return nullptr;
    return Mix_LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1);
}

}  // namespace

void loadSoundBank() {
    SoundBank &bank = world.sounds;
    bank.fireSound = loadEffect("Fire.wav");
    bank.windSound = loadEffect("Wind.wav");
    bank.implosionSound = loadEffect("Imploze.wav");
    bank.splashSound = loadEffect("Voda.wav");
    bank.applauseSound = loadEffect("Potlesk.wav");
    Mix_PlayChannelTimed(kFirstFreeChannel, bank.windSound, kLoopForever, kNoTimeLimit);
    static const char *const treeHitFiles[kTreeHitSoundCount] = {"Strom0.wav", "Strom1.wav", "Strom2.wav",
                                                                 "Strom3.wav", "Strom4.wav"};
    for (int i = 0; i < kTreeHitSoundCount; ++i) bank.treeHitSounds[i] = loadEffect(treeHitFiles[i]);
}

void playEffect(Mix_Chunk *chunk) {
    if (world.sounds.silent) return;  // no audio device was opened: the mixer is not to be called
    Mix_PlayChannelTimed(kFirstFreeChannel, chunk, 0, kNoTimeLimit);
}
