// The stand-in's SDL_mixer: chunks and music as named handles, a missing
// file as a null one, and the music-finished hook kept for finishMusic().

#include <SDL_mixer.h>

#include <algorithm>

#include "FakeCalls.h"

namespace fake {
namespace {

// Has to be dropped between tests, or a hook set by one would still fire in the next; reset() does
// so through resetMixer.
void (*musicHook)() = nullptr;

// Names must match in full, folder included, as the game passes them: "Music/Track1.ogg", not
// "Track1.ogg".
bool isMissing(const std::string &name) {
    const std::vector<std::string> &missing = config().missingFiles;
    return std::find(missing.begin(), missing.end(), name) != missing.end();
}

}  // namespace

void resetMixer() { musicHook = nullptr; }

std::string chunkName(const Mix_Chunk *chunk) { return chunk ? nameOf(chunk) : ""; }
std::string musicName(const Mix_Music *music) { return music ? nameOf(music) : ""; }

// Runs the hook at once on the caller's thread and logs nothing itself, so a log that is empty
// afterwards speaks for the hook alone.
void finishMusic() {
    if (musicHook) musicHook();
}

}  // namespace fake

using fake::record;

extern "C" {

// ---- the device --------------------------------------------------------------------
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    record("Mix_OpenAudio", {double(frequency), double(format), double(channels), double(chunksize)});
    return fake::config().openAudioResult;
}
void Mix_CloseAudio() { record("Mix_CloseAudio"); }

// ---- music ---------------------------------------------------------------------------
int Mix_VolumeMusic(int volume) {
    record("Mix_VolumeMusic", {double(volume)});
    // The real call returns the earlier volume; no volume is kept here, so the answer is fixed at
    // the mixer's maximum, 128.
    return 128;
}
void Mix_HookMusicFinished(void (*hook)()) {
    // Logs 1 for a hook and 0 for null, as a function's address would be of no use in an expected
    // call.
    record("Mix_HookMusicFinished", {hook ? 1.0 : 0.0});
    fake::musicHook = hook;
}
Mix_Music *Mix_LoadMUS(const char *file) {
    fake::Busy busy;
    // Logged before the missing-file check, so that a failed load still appears.
    record("Mix_LoadMUS", {}, file);
    if (fake::isMissing(file)) return nullptr;
    return static_cast<Mix_Music *>(fake::handleFor(file));
}
int Mix_PlayMusic(Mix_Music *music, int loops) {
    // Covers the string built by musicName, which is allocated before record sets its own guard.
    fake::Busy busy;
    record("Mix_PlayMusic", {double(loops)}, fake::musicName(music));
    return music ? 0 : -1;
}
int Mix_HaltMusic() {
    record("Mix_HaltMusic");
    // The hook runs before the halt returns, even if no track is playing.
    if (fake::config().haltMusicCallsHook) fake::finishMusic();
    return 0;
}
void Mix_FreeMusic(Mix_Music *music) {
    fake::Busy busy;
    // Only logged: the handle's record stays, so its name can still be looked up after the free.
    record("Mix_FreeMusic", {}, fake::musicName(music));
}
void Mix_PauseMusic() { record("Mix_PauseMusic"); }
void Mix_ResumeMusic() { record("Mix_ResumeMusic"); }

// ---- effects -------------------------------------------------------------------------
Mix_Chunk *Mix_LoadWAV_RW(SDL_RWops *src, int freesrc) {
    fake::Busy busy;
    // The reader carries its file name as a heap string in data1; it is copied into name because
    // the string may be deleted below.
    std::string *file = src ? static_cast<std::string *>(src->hidden.unknown.data1) : nullptr;
    std::string name = file ? *file : "";
    record("Mix_LoadWAV_RW", {double(freesrc)}, name);
    if (src && freesrc) {
        delete file;
        delete src;
    }
    if (!src || fake::isMissing(name)) return nullptr;
    return static_cast<Mix_Chunk *>(fake::handleFor(name));
}
int Mix_PlayChannelTimed(int channel, Mix_Chunk *chunk, int loops, int ticks) {
    fake::Busy busy;
    record("Mix_PlayChannelTimed", {double(channel), double(loops), double(ticks)}, fake::chunkName(chunk));
    return chunk ? 0 : -1;
}
int Mix_Volume(int channel, int volume) {
    record("Mix_Volume", {double(channel), double(volume)});
    return 128;
}
void Mix_Pause(int channel) { record("Mix_Pause", {double(channel)}); }
void Mix_Resume(int channel) { record("Mix_Resume", {double(channel)}); }

}  // extern "C"
