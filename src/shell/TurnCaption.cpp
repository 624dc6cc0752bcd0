/*
 * Names the world, the unit and its kind of player in the window title, calling SDL only when unit
 * or player changes.
 */
#include "shell/TurnCaption.h"

#include <SDL.h>

#include <string>

void TurnCaption::show(int unit, bool byComputer) {
    if (unit == unit_ && byComputer == byComputer_) return;
    unit_ = unit;
    byComputer_ = byComputer;
    // Units count from 0 here but from 1 in the title: unit 0 shows as "unit 1".
    const std::string caption = "Vorlakin - world " + std::to_string(worldNumber_) + " - unit " +
                                std::to_string(unit + 1) + (byComputer ? " (computer)" : " (player)");
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}
