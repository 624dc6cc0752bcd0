#include "app/Step.h"

#include "app/Display.h"
#include "app/FastForward.h"
#include "app/Pacing.h"
#include "app/Pause.h"
#include "app/Session.h"
#include "app/TurnCaption.h"
#include "combat/Team.h"
#include "computer/ComputerSource.h"
#include "guided/GuidedPlay.h"
#include "input/InputSource.h"
#include "replay/Recording.h"
#include "replay/ReplayCheck.h"
#include "shell/Events.h"
#include "shell/Frame.h"
#include "shell/World.h"
#include "sound/Music.h"

namespace {

// The frame's ends for this session: the classic calls unless the way of
// playing says otherwise.
class StepSeams : public FrameSeams {
public:
    StepSeams(Session &session, bool drawn) : session_(session), drawn_(drawn) {}

    bool drawn() override { return drawn_; }
    void placeScene() override {
        if (session_.guided)
            placeGuidedScene(*session_.guided);
        else
            FrameSeams::placeScene();
    }
    // Guided play's display has its own charge bar, with numbers: one is enough.
    void chargeBar(float level) override {
        if (!session_.guided) FrameSeams::chargeBar(level);
    }
    void overPicture() override {
        if (drawn_ && session_.guided) drawGuidedDisplay(*session_.guided);
    }
    void show() override {
        if (drawn_ && session_.shows) FrameSeams::show();
    }
    void beforeCameraSpring() override {
        if (session_.guided) guideCamera(*session_.guided);
    }
    void recentre() override {
        if (!session_.recentres) return;
        if (session_.display) {
            // A window that lost the keyboard leaves the pointer to the desktop.
            if (session_.display->focused)
                SDL_WarpMouse(session_.display->pointerCentre.x, session_.display->pointerCentre.y);
        } else
            FrameSeams::recentre();
    }
    void rest() override { session_.pacing->restAfterFrame(); }

private:
    Session &session_;
    bool drawn_;
};

void runStepFrame(Session &session, bool drawn) {
    StepSeams seams(session, drawn);
    runFrame(seams);
    if (drawn && session.shows) ++session.picturesShown;

    if (session.caption) {
        const int unit = world.team->currentUnit;
        const uint64_t number = session.guided ? session.guided->match.seed : session.worldNumber;
        session.caption->show(number, unit, session.seats.ofUnit[unit] == kComputerSeat,
                              session.recording && session.recording->lost());
    }
    if (session.check) session.check->afterFrame(session.step);
    if (session.afterFrame) session.afterFrame(session.step);
}

// One drain, every part of it: stamped, taken by the rules of play, handed to
// the recording, applied. While paused only its quit is applied: the world
// stands still, the computer is not asked (its plan is timed in frames), and
// the keys held count again from the drain after the pause. False when this
// machine's seat had nothing more to give (a replay that ended or broke off).
// `pause` says whether the drain toggled the pause.
bool takeStepInput(Session &session, bool &pause) {
    FrameInput input, computer;
    const bool computerPlays = session.computer && !session.paused;
    bool computerAsked = false;
    pause = false;
    do {
        if (!session.local->next(input)) return false;
        if (computerPlays && !computerAsked) {
            session.computer->next(computer);
            computerAsked = true;
        }
        input.step = session.step;
        admitSeatKeys(input, computerPlays ? &computer : nullptr, session.seats, *world.team);
        if (session.recording) session.recording->record(input);
        if (!session.paused)
            applyFrameInput(input);
        else if (input.quit)
            world.quitRequested = 1;
        pause = pause != input.pause;
    } while (input.more);
    return true;
}

void setPaused(Session &session, bool paused) {
    session.paused = paused;
    if (!session.pauseScreen) return;
    if (paused)
        session.pauseScreen->pause();
    else
        session.pauseScreen->resume();
}

}  // namespace

bool runStep(Session &session, bool drawn) {
    if (session.ended) return false;
    if (session.paused)
        session.pacing->restAfterFrame();  // the frame's rest, so that a pause idles at the step's pace
    else
        runStepFrame(session, drawn);

    bool pause = false;
    if (!takeStepInput(session, pause)) {
        ++session.step;
        session.ended = session.stopped = true;
        return false;
    }

    // The rules between steps. A guided game's quit that ends a round is the
    // match's to answer; any other quit, and any quit while paused, ends it.
    if (session.guided && !session.paused) {
        finishGuidedStep(*session.guided);
        session.ended = session.guided->ended;
    } else {
        session.ended = world.quitRequested;
    }
    if (!session.ended && session.check && !session.check->goesOn(session.step))
        session.ended = session.stopped = true;
    if (!session.ended && session.viewerLeft && session.viewerLeft())
        session.ended = session.stopped = true;
    if (session.music) switchTrackIfEnded();

    // Taken at the end of the step that asked for it, on every machine and in every replay alike.
    if (pause && !session.ended) setPaused(session, !session.paused);
    if (session.fastForward) session.fastForward->allow(computersPlayOn(session));
    ++session.step;
    return !session.ended;
}
