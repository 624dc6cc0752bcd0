#include "sound/Music.h"
const char *const musicTracks[kMusicTrackCount] = {"", "", "", "", ""};
void playRandomTrack() {}
void onMusicFinished() {}
void switchTrackIfEnded() {}
void stopMusicRotation() {}
