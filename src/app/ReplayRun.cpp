#include "app/ReplayRun.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "app/Display.h"
#include "app/Loop.h"
#include "app/Pacing.h"
#include "app/Pause.h"
#include "app/ReplayPlayers.h"
#include "app/Session.h"
#include "app/Shutdown.h"
#include "app/TurnCaption.h"
#include "app/VerifyProgress.h"
#include "app/Version.h"
#include "guided/GuidedPlay.h"
#include "options/OptionValue.h"
#include "options/Options.h"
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

static_assert(kMaxReplayScreenSide == kMaxScreenSide && kMaxReplayScreenPixels == kMaxScreenPixels,
              "a recorded screen is one the options accept");

int playAndCheck(ReplayReader &reader, const ReplayHeader &header, const char *path, Session &session,
                 const char *replayBanner, const std::function<void()> &beforeResult) {
    seedRandom(gameRandom, header.seed);
    generateWorld();
    // A guided game replays its steps with its rules: the flight limit and the
    // camera in each frame, then the match, which makes each next round's
    // world from the last seed + 1.
    GuidedPlay guided;
    if (header.guided) {
        // Who played each unit, as the file says: nobody is called a player
        // when it does not.
        Controller controllers[kMatchMaxUnits];
        for (int unit = 0; unit < kMatchMaxUnits; ++unit) controllers[unit] = controllerOfUnit(header, unit);
        GuidedSetup setup;
        setup.seed = header.seed;
        setup.rounds = header.rounds;
        setup.controllers = controllers;
        setup.replayBanner = replayBanner;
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
    if (beforeResult) beforeResult();
    const int status = check.finish(session.step - 1, session.stopped);
    if (header.guided) stopGuidedPlay(guided);
    session.guided = nullptr;
    session.local = nullptr;
    session.check = nullptr;
    return status;
}

int verifyReplay(const char *path, std::FILE *progress) {
    ReplayReader reader;
    ReplayHeader header;
    if (!reader.openFile(path) || !reader.readHeader(header)) {
        std::fprintf(stderr, "%s: %s\n", printableName(path).c_str(), reader.error());
        return kReplayUnreadable;
    }
    struct stat info;
    const uint64_t bytes = stat(path, &info) == 0 ? uint64_t(info.st_size) : 0;
    // No window, no sound: nothing is shown, so nothing waits.
    Session session;
    VerifyProgress pace(progress, path, session.step, reader, bytes);
    session.pacing = &pace;
    session.shows = session.recentres = session.music = false;
    const int status = playAndCheck(reader, header, path, session, nullptr, [&pace] { pace.wipe(); });
    freeWorld();
    return status;
}

bool openReplay(OpenedReplay &replay, const char *path) {
    replay.path = path;
    if (replay.reader.openFile(path) && replay.reader.readHeader(replay.header)) return true;
    std::fprintf(stderr, "%s: %s\n", printableName(path).c_str(), replay.reader.error());
    return false;
}

void useRecordedScreen(const ReplayHeader &header, Options &options) {
    if (!knowsPlay(header) || options.screenGiven) return;
    options.window = header.window;
    options.width = header.width;
    options.height = header.height;
    options.sizeGiven = true;  // the recorded size, not one fitted to this screen
}

int watchReplay(OpenedReplay &replay, int speed, const Display &display) {
    ReplayPacing pace(speed);
    // A recorded pause holds the picture and the sound; the pointer is not the game's.
    PauseScreen pauseScreen(display, !world.sounds.silent, false);
    TurnCaption caption;
    caption.forReplay(replay.header);
    Session session;
    session.pacing = &pace;
    session.recentres = false;  // the pointer is not read
    session.pauseScreen = &pauseScreen;
    session.display = &display;
    session.caption = &caption;
    session.viewerLeft = viewerLeft;
    // The units are the world's: the same count in every world of the game.
    const std::string banner = replayBanner(replay.header, kMatchMaxUnits);
    const int status = playAndCheck(replay.reader, replay.header, replay.path.c_str(), session, banner.c_str());
    shutdownGame();
    return status;
}
