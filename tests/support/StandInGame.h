#pragma once

// A game on the recording stand-in, played through the game's own step and
// loop with a Session built as main builds one: this machine's seat is the
// stand-in's event queue (or a replay), the computer may play some units,
// guided play and a recording may be on. Every test that plays a game steps
// one of these instead of a loop of its own.

#include <cstdint>
#include <memory>

#include "app/Display.h"
#include "app/FastForward.h"
#include "app/Pacing.h"
#include "app/Pause.h"
#include "app/Session.h"
#include "app/TurnCaption.h"
#include "app/WindowKeys.h"
#include "computer/Level.h"
#include "guided/GuidedPlay.h"
#include "input/KeyboardMouseSource.h"
#include "replay/Recording.h"

class ComputerPlayer;
class ComputerSource;

struct GameSetup {
    uint64_t seed = 1;
    bool options = false;         // a start with options: the pause and window keys, the caption
    bool sound = true;            // an audio device is open (the pause pauses it)
    Display *display = nullptr;   // the window a start with options opened; null: a default one
    uint32_t computerUnits = 0;   // bit i: the computer plays unit i
    Level level = Level::Normal;
    bool guided = false;
    int rounds = 0;               // guided play's match
    const char *recordPath = nullptr;
    bool generate = true;         // false: the World is the test's own, already made
};

class StandInGame {
public:
    // Seeds and generates the world (unless setup.generate is off), opens the
    // recording and starts guided play.
    explicit StandInGame(const GameSetup &setup);
    // Stops guided play and closes the recording; the World stays for the test.
    ~StandInGame();
    StandInGame(const StandInGame &) = delete;
    StandInGame &operator=(const StandInGame &) = delete;

    // One step; false once the session has ended.
    bool step(bool drawn = true);
    // Steps until `done()` holds after one (true), the session ends or
    // `maxSteps` have run (false).
    template <typename Done>
    bool stepUntil(Done done, int maxSteps, bool drawn = true) {
        for (int i = 0; i < maxSteps; ++i) {
            if (!step(drawn)) return done();
            if (done()) return true;
        }
        return false;
    }
    // Ends the recording now (the end record), as main does after the loop.
    void closeRecording() { recording.close(); }

    Session session;
    Display ownDisplay;
    Display &display;  // setup.display, or the harness's own
    PauseScreen pauseScreen;
    WindowKeys windowKeys;
    KeyboardMouseSource keyboard;
    FrameRestPacing classicPace;
    StepClockPacing steadyPace;  // guided play's: no rest in the frame
    FastForwardPacing fastForward{steadyPace};  // guided play's with the computer
    GuidedPlay guided;
    Recording recording;
    std::unique_ptr<ComputerPlayer> computer;
    std::unique_ptr<ComputerSource> computerSeat;
    TurnCaption caption;
};
