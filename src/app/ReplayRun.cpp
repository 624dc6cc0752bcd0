#include "app/ReplayRun.h"

#include <SDL.h>

#include <cstdio>

#include "app/Display.h"
#include "app/Loop.h"
#include "app/Pacing.h"
#include "app/Pause.h"
#include "app/Session.h"
#include "app/Shutdown.h"
#include "app/Version.h"
#include "guided/GuidedPlay.h"
#include "replay/ReplaySource.h"
#include "shell/PrintableName.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

// The viewer's own keys: Escape or closing the window stops the replay.
bool viewerLeft() {
    SDL_Event event;
    bool left = false;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) left = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) left = true;
    }
    return left;
}

}  // namespace

int playAndCheck(ReplayReader &reader, const ReplayHeader &header, const char *path, Session &session) {
    seedRandom(gameRandom, header.seed);
    generateWorld();
    // A guided game replays its steps with its rules: the flight limit and the
    // camera in each frame, then the match, which makes each next round's
    // world from the last seed + 1.
    GuidedPlay guided;
    if (header.guided) {
        GuidedSetup setup;
        setup.seed = header.seed;
        setup.rounds = header.rounds;
        if (session.display) {
            setup.width = session.display->width;
            setup.height = session.display->height;
        }
        setup.shown = session.shows;
        startGuidedPlay(guided, setup);
        session.guided = &guided;
    }
    ReplaySource source(reader);
    ReplayCheck check(reader, header, path, kGameVersion);
    session.worldNumber = header.seed;
    session.local = &source;
    session.check = &check;
    runLoop(session);
    const int status = check.finish(session.step - 1, session.stopped);
    if (header.guided) stopGuidedPlay(guided);
    session.guided = nullptr;
    session.local = nullptr;
    session.check = nullptr;
    return status;
}

int verifyReplay(const char *path) {
    ReplayReader reader;
    ReplayHeader header;
    if (!reader.openFile(path) || !reader.readHeader(header)) {
        std::fprintf(stderr, "%s: %s\n", printableName(path).c_str(), reader.error());
        return kReplayUnreadable;
    }
    // No window, no sound: nothing is shown, so nothing waits.
    UnpacedPacing unpaced;
    Session session;
    session.pacing = &unpaced;
    session.shows = session.recentres = session.music = false;
    const int status = playAndCheck(reader, header, path, session);
    freeWorld();
    return status;
}

bool openReplay(OpenedReplay &replay, const char *path) {
    replay.path = path;
    if (replay.reader.openFile(path) && replay.reader.readHeader(replay.header)) return true;
    std::fprintf(stderr, "%s: %s\n", printableName(path).c_str(), replay.reader.error());
    return false;
}

int watchReplay(OpenedReplay &replay, int speed, const Display &display) {
    FrameRestPacing pace(FrameRestPacing::kClassicRestMs / uint32_t(speed < 1 ? 1 : speed));
    // A recorded pause holds the picture and the sound; the pointer is not the game's.
    PauseScreen pauseScreen(display, !world.sounds.silent, false);
    Session session;
    session.pacing = &pace;
    session.recentres = false;  // the pointer is not read
    session.pauseScreen = &pauseScreen;
    session.display = &display;
    session.viewerLeft = viewerLeft;
    const int status = playAndCheck(replay.reader, replay.header, replay.path.c_str(), session);
    shutdownGame();
    return status;
}
