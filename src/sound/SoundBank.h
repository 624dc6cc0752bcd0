#pragma once

#include <SDL_mixer.h>

constexpr int kTreeHitSoundCount = 5;

// The effects, loaded once at start-up and never freed; null when a file
// failed to load (playing null does nothing).
struct SoundBank {
    Mix_Chunk *fireSound;
    Mix_Chunk *windSound;
    Mix_Chunk *implosionSound;
    Mix_Chunk *treeHitSounds[kTreeHitSoundCount];
    Mix_Chunk *splashSound;
    Mix_Chunk *applauseSound;
    bool silent;  // no audio device was opened: the mixer is never called
};

// Loads the ten effects into world.sounds and starts the endless wind.
void loadSoundBank();
// Plays an effect once on the first free channel.
void playEffect(Mix_Chunk *chunk);
