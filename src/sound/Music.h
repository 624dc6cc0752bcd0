#pragma once

#include <atomic>
#include <cstdint>

constexpr int kMusicTrackCount = 5;
extern const char *const musicTracks[kMusicTrackCount];

// Picks a track by the current second, loads it into world.music and plays it once.
void playRandomTrack();
// The mixer's music-finished hook (audio thread): only records that the track ended.
void onMusicFinished();
// Main thread, between frames: when a track has ended, halt, free, pick and play
// the next; never once a quit has been requested.
void switchTrackIfEnded();
// Shutdown has begun: no track is switched after this.
void stopMusicRotation();

// The track for a draw r of 0 to 32767: (r x 5) / 32767, at most 4.
int trackIndexForDraw(int r);
// The track picked in the given second: the second draw of a generator seeded with it.
int trackIndexForSecond(uint64_t seconds);

// Rotation state. The hook runs on the mixer's audio thread, so the end of a
// track is handed to the main thread through an atomic flag and nothing else.
extern std::atomic<bool> musicTrackEnded;  // set by the hook, taken by the switch
extern bool musicRotationStopped;          // main thread only; set once shutdown begins
