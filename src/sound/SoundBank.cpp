#include "sound/SoundBank.h"
void loadSoundBank() {}
void playEffect(Mix_Chunk *) {}
