/*
 * Runs a guided match by passing one GuidedPlay through the camera, flight limit, shot history,
 * display and match code. Each step, guideCamera adjusts the view and finishGuidedStep advances
 * the match; drawing only reads the state they leave.
 */
#include "guided/GuidedPlay.h"

#include "guided/SceneView.h"
#include "shell/World.h"

void startGuidedPlay(GuidedPlay &guided, const GuidedSetup &setup) {
    guided.camera = FollowCamera();
    guided.flightLimit = FlightLimit();
    guided.ended = false;
    guided.escapeAskedSteps = 0;
    startMatch(guided.match, setup.seed, setup.rounds);
    clearShotHistory(guided.shots);
    if (setup.shown)
        startHud(guided.hud, setup.width, setup.height, setup.controllers);
    else
        guided.hud = Hud();
    // Set after the branch because Hud() would wipe it; null becomes "" since a std::string cannot
    // be assigned from null.
    guided.hud.replayBanner = setup.replayBanner ? setup.replayBanner : "";
}

void drawGuidedDisplay(GuidedPlay &guided) {
    drawHud(guided.hud, guided.match, guided.flightLimit, guided.shots, guided.camera.outward,
            guided.escapeAskedSteps > 0);
}

// Takes the same outward as drawHud, so tags and trails line up with the scene.
void placeGuidedScene(const GuidedPlay &guided) { placeScene(viewNow(guided.camera.outward)); }

void guideCamera(GuidedPlay &guided) {
    const bool dropped = applyFlightLimit(guided.flightLimit, *world.team);
    watchShots(guided.shots, dropped);
    applyFollowCamera(guided.camera);
}

bool holdFirstEscape(GuidedPlay &guided) {
    if (guided.match.phase != MatchPhase::Playing || guided.escapeAskedSteps > 0) return false;
    guided.escapeAskedSteps = kEscapeConfirmSteps;
    return true;
}

void finishGuidedStep(GuidedPlay &guided) {
    updateHud(guided.hud);
    // The round's last lines stay up beside its result: they say how it ended.
    if (guided.match.phase == MatchPhase::Playing) ageNews(guided.shots);
    // From 330, the 330th call reaches 0, and the next Escape is held afresh.
    if (guided.escapeAskedSteps > 0) --guided.escapeAskedSteps;
    // Copied before updateMatch, which may replace it; a changed seed marks a new world.
    const uint64_t seed = guided.match.seed;
    guided.ended = updateMatch(guided.match);
    if (guided.match.seed != seed) {
        // A new world: the camera and the flight count start again.
        guided.camera = FollowCamera();
        guided.flightLimit = FlightLimit();
        clearShotHistory(guided.shots);
    }
}

void stopGuidedPlay(GuidedPlay &guided) { stopHud(guided.hud); }
