#include "replay/Playback.h"

#include <SDL.h>

#include <cstdio>

#include "replay/ReplayReader.h"
#include "replay/Verify.h"
#include "shell/FramePacing.h"
#include "shell/Shutdown.h"
#include "sound/Music.h"

namespace {

constexpr Uint32 kGamePaceMs = 8;  // the classic rest after each frame

ReplayReader *reader = nullptr;
ReplayHeader header;
char replayPath[256];
Uint32 restMs = kGamePaceMs;

// The pointer is not read during a replay: no need to recentre it.
void leavePointer() {}
void restAtSpeed() {
    if (restMs > 0) SDL_Delay(restMs);
}

// The viewer's own keys: Escape or closing the window stops the replay.
bool viewerStops() {
    SDL_Event event;
    bool stop = false;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) stop = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) stop = true;
    }
    return stop;
}

}  // namespace

bool openReplay(const char *path) {
    std::snprintf(replayPath, sizeof replayPath, "%s", path);
    delete reader;
    reader = new ReplayReader;
    if (reader->openFile(path) && reader->readHeader(header)) return true;
    std::fprintf(stderr, "%s: %s\n", path, reader->error());
    delete reader;
    reader = nullptr;
    return false;
}

int playReplay(int speed) {
    if (!reader) return kReplayUnreadable;
    restMs = kGamePaceMs / Uint32(speed < 1 ? 1 : speed);
    framePacing = FramePacing{kClassicPacing.show, leavePointer, restAtSpeed};
    const int status = playAndCheck(*reader, header, replayPath, ReplayViewer{viewerStops, switchTrackIfEnded, true});
    framePacing = kClassicPacing;
    delete reader;
    reader = nullptr;
    shutdownGame();
    return status;
}
