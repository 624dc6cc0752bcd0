#pragma once

#include <string>

#include "guided/Hud.h"
#include "replay/ReplayFormat.h"

// Who played a replay's units, as its file says: a person, or the computer
// at its level. A file older than format 4 does not say, and then nobody is
// named: a computer's unit is never passed off as a person's.

// "person" or "computer, hard"; "" when the file does not say.
std::string playerOfUnit(const ReplayHeader &header, int unit);
// For guided play's display: Player, Computer, or Unrecorded.
Controller controllerOfUnit(const ReplayHeader &header, int unit);
// The display's lines while watching: "Replay", then one a unit
// ("Unit 2: computer, hard"), or a line saying the players were not recorded.
std::string replayBanner(const ReplayHeader &header, int unitCount);
