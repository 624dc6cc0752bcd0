#include "sound/Music.h"

#include <SDL_mixer.h>

#include <ctime>

#include "shell/Random.h"
#include "shell/World.h"
#include "sound/SoundFileSize.h"

const char *const musicTracks[kMusicTrackCount] = {
    "Music/Track1.ogg", "Music/Track2.ogg", "Music/Track3.ogg", "Music/Track4.ogg", "Music/Track5.ogg",
};

std::atomic<bool> musicTrackEnded{false};
bool musicRotationStopped = false;

int trackIndexForDraw(int r) {
    return choiceForDraw(r, kMusicTrackCount);
}

// The pick has a generator of its own, so a track change never moves the
// game's sequence, whichever thread or frame it happens in.
int trackIndexForSecond(uint64_t seconds) {
    Random pick;
    seedRandom(pick, seconds);
    nextRandom(pick);  // the first draw after seeding is discarded
    return trackIndexForDraw(nextRandom(pick));
}

void playRandomTrack() {
    int index = trackIndexForSecond(uint64_t(std::time(nullptr)));
    const char *track = musicTracks[index];
    // Null when missing or far too large: then no music and no hook.
    world.music = isOversizedSoundFile(track) ? nullptr : Mix_LoadMUS(track);
    Mix_PlayMusic(world.music, 0);
}

// Called inside the mixer's audio callback, where no mixer call is allowed.
void onMusicFinished() {
    musicTrackEnded.store(true, std::memory_order_release);
}

void switchTrackIfEnded() {
    // Once quitting, nothing of the music starts: the loop passes here once
    // more between the quit request and shutdown.
    if (musicRotationStopped || world.quitRequested || !musicTrackEnded.load(std::memory_order_acquire)) return;
    Mix_HaltMusic();
    // Cleared only after the halt: some mixer versions call the hook from
    // Mix_HaltMusic itself, and that call must not count as another end.
    musicTrackEnded.store(false, std::memory_order_release);
    Mix_FreeMusic(world.music);
    world.music = nullptr;
    playRandomTrack();
}

void stopMusicRotation() {
    musicRotationStopped = true;
}
