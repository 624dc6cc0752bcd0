/*
 * Composes the window title from the turn's state and remembers its four inputs, so an unchanged
 * call returns early.
 */
#include "app/TurnCaption.h"

#include <SDL.h>

#include <string>

#include "app/ReplayPlayers.h"

void TurnCaption::show(uint64_t worldNumber, int unit, bool byComputer, bool recordingLost) {
    // The starting unit_ of -1 lets the first call through, even for world 0, unit 0.
    if (worldNumber == worldNumber_ && unit == unit_ && byComputer == byComputer_ && recordingLost == recordingLost_)
        return;
    worldNumber_ = worldNumber;
    unit_ = unit;
    byComputer_ = byComputer;
    recordingLost_ = recordingLost;
    std::string who = byComputer ? "computer" : "player";
    // An empty name leaves out the parentheses below.
    if (replay_) who = playerOfUnit(*replay_, unit);
    const std::string caption = std::string(replay_ ? "Vorlakin replay" : "Vorlakin") + " - world " +
                                std::to_string(worldNumber) + " - unit " + std::to_string(unit + 1) +
                                (who.empty() ? "" : " (" + who + ")") + (recordingLost ? " - recording lost" : "");
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}
