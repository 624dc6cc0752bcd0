#include "guided/GuidedPlay.h"

#include "shell/World.h"

void startGuidedPlay(GuidedPlay &guided, const GuidedSetup &setup) {
    guided.camera = FollowCamera();
    guided.flightLimit = FlightLimit();
    guided.ended = false;
    startMatch(guided.match, setup.seed, setup.rounds);
    if (setup.shown)
        startHud(guided.hud, setup.width, setup.height, setup.controllers);
    else
        guided.hud = Hud();
    guided.hud.replayBanner = setup.replayBanner ? setup.replayBanner : "";
}

void drawGuidedDisplay(GuidedPlay &guided) { drawHud(guided.hud, guided.match, guided.flightLimit); }

void guideCamera(GuidedPlay &guided) {
    applyFlightLimit(guided.flightLimit, *world.team);
    applyFollowCamera(guided.camera);
}

void finishGuidedStep(GuidedPlay &guided) {
    updateHud(guided.hud);
    const uint64_t seed = guided.match.seed;
    guided.ended = updateMatch(guided.match);
    if (guided.match.seed != seed) {
        // A new world: the camera and the flight count start again.
        guided.camera = FollowCamera();
        guided.flightLimit = FlightLimit();
    }
}

void stopGuidedPlay(GuidedPlay &guided) { stopHud(guided.hud); }
