#pragma once

constexpr int kMusicTrackCount = 5;
extern const char *const musicTracks[kMusicTrackCount];

// Picks a track by the current second, loads it into world.music and plays it once.
void playRandomTrack();
// The mixer's music-finished hook (audio thread): only records that the track ended.
void onMusicFinished();
// Main thread, between frames: when a track has ended, halt, free, pick and play the next.
void switchTrackIfEnded();
// Shutdown has begun: no track is switched after this.
void stopMusicRotation();
