#include "app/TurnCaption.h"

#include <SDL.h>

#include <string>

void TurnCaption::show(uint64_t worldNumber, int unit, bool byComputer, bool recordingLost) {
    if (worldNumber == worldNumber_ && unit == unit_ && byComputer == byComputer_ && recordingLost == recordingLost_)
        return;
    worldNumber_ = worldNumber;
    unit_ = unit;
    byComputer_ = byComputer;
    recordingLost_ = recordingLost;
    const std::string caption = "Vorlakin - world " + std::to_string(worldNumber) + " - unit " +
                                std::to_string(unit + 1) + (byComputer ? " (computer)" : " (player)") +
                                (recordingLost ? " - recording lost" : "");
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}
