/*
 * Builds a session from a GameSetup and plays it one step at a time through runStep. The
 * constructor makes the world, opens the recording, then points the session at this object's own
 * members, so the session must not outlive the object. Seats and computer player are set up before
 * guided play, which looks at them to choose the pacing.
 */
#include "StandInGame.h"

#include <cstdio>

#include "app/Step.h"
#include "app/Version.h"
#include "computer/ComputerPlayer.h"
#include "computer/ComputerSource.h"
#include "shell/Random.h"
#include "shell/World.h"

StandInGame::StandInGame(const GameSetup &setup)
    : display(setup.display ? *setup.display : ownDisplay),
      pauseScreen(display, setup.sound, true),
      windowKeys(display, pauseScreen),
      keyboard(setup.options ? &windowKeys : nullptr, setup.options ? &display.pointerCentre : nullptr) {
    if (setup.generate) {
        // With generate off, gameRandom also keeps the state the test left in it.
        seedRandom(gameRandom, setup.seed);
        generateWorld();
    }
    if (setup.recordPath) {
        ReplayHeader header;
        header.formatVersion = kReplayFormatVersion;
        std::snprintf(header.gameVersion, sizeof header.gameVersion, "%s", kGameVersion);
        header.seed = setup.seed;
        header.guided = setup.guided;
        header.rounds = setup.guided ? setup.rounds : 0;
        header.computerUnits = uint8_t(setup.computerUnits);
        header.level = setup.level;
        // If the file can't be opened, the session gets no recording and the game plays on without
        // one.
        if (recording.open(setup.recordPath, header)) session.recording = &recording;
    }
    session.worldNumber = setup.seed;
    session.local = &keyboard;
    // The two pacings are different types, so one needs the cast to give the conditional a common
    // pointer type.
    session.pacing = setup.guided ? static_cast<Pacing *>(&steadyPace) : &classicPace;
    session.pauseScreen = &pauseScreen;
    if (setup.options) {
        session.caption = &caption;
        session.display = &display;
    }
    if (setup.computerUnits) {
        computer = std::make_unique<ComputerPlayer>(setup.computerUnits, setup.level, setup.seed);
        computerSeat = std::make_unique<ComputerSource>(*computer);
        session.computer = computerSeat.get();
        // Units the computer doesn't play keep the session's default seat.
        for (int unit = 0; unit < kMaxUnits; ++unit)
            if (computer->plays(unit)) session.seats.ofUnit[unit] = kComputerSeat;
    }
    if (setup.guided) {
        GuidedSetup guidedSetup;
        guidedSetup.seed = setup.seed;
        guidedSetup.rounds = setup.rounds;
        startGuidedPlay(guided, guidedSetup);
        session.guided = &guided;
        windowKeys.askBeforeLeaving(&guided);
        if (session.computer) {
            // Replaces the steady pace chosen above, which fastForward itself is built on.
            session.pacing = session.fastForward = &fastForward;
            if (setup.options) windowKeys.fastForwardWith(&fastForward);
        }
    }
}

StandInGame::~StandInGame() {
    if (session.guided) stopGuidedPlay(guided);
    // Also runs when nothing was opened or after closeRecording, so close has to accept both.
    recording.close();
}

bool StandInGame::step(bool drawn) { return runStep(session, drawn); }
