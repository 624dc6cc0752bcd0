/*
 * Tells who played each unit from the replay's header, asking knowsPlay before it reads the
 * computerUnits bits.
 */
#include "app/ReplayPlayers.h"

std::string playerOfUnit(const ReplayHeader &header, int unit) {
    if (!knowsPlay(header)) return "";
    if (!(header.computerUnits >> unit & 1)) return "person";
    return std::string("computer, ") + levelName(header.level);
}

Controller controllerOfUnit(const ReplayHeader &header, int unit) {
    if (!knowsPlay(header)) return Controller::Unrecorded;
    // One bit a unit, lowest first: with computerUnits 2 (binary 10), unit 1 is the computer's and
    // unit 0 a person's.
    return header.computerUnits >> unit & 1 ? Controller::Computer : Controller::Player;
}

std::string replayBanner(const ReplayHeader &header, int unitCount) {
    std::string banner = "Replay";
    if (!knowsPlay(header)) return banner + "\n(its players were not recorded)";
    for (int unit = 0; unit < unitCount; ++unit)
        banner += "\nUnit " + std::to_string(unit + 1) + ": " + playerOfUnit(header, unit);
    return banner;
}
