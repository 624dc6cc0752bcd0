#include "app/TurnCaption.h"

#include <SDL.h>

#include <string>

void TurnCaption::show(uint64_t worldNumber, int unit, bool byComputer) {
    if (worldNumber == worldNumber_ && unit == unit_ && byComputer == byComputer_) return;
    worldNumber_ = worldNumber;
    unit_ = unit;
    byComputer_ = byComputer;
    const std::string caption = "Vorlakin - world " + std::to_string(worldNumber) + " - unit " +
                                std::to_string(unit + 1) + (byComputer ? " (computer)" : " (player)");
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}
