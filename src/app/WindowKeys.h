#pragma once

#include <SDL.h>

#include "input/KeyboardMouseSource.h"

class PauseScreen;
class FastForwardPacing;
struct Display;
struct GuidedPlay;

// The keys and window events a start with options adds, looked at before the
// game's own handling: P or Pause toggles the pause (as the step's input, so
// that a recording holds it), Alt+Enter switches between a window and full
// screen, a resized window gets a new mode, and a paused picture is drawn
// again when the window needs it. While the window has lost the keyboard the
// pointer is the desktop's: shown, never put back, its moves and buttons not
// read. The classic start has no such filter: every event goes to the game as
// it always has. In a guided match the first Escape only asks for a second
// (guided play keeps it from the game's input).
class WindowKeys : public EventFilter {
public:
    WindowKeys(Display &display, PauseScreen &pause) : display_(display), pause_(pause) {}
    bool take(const SDL_Event &event, FrameInput &input) override;
    // The guided match whose Escape asks first; null: Escape leaves at once.
    void askBeforeLeaving(GuidedPlay *guided) { guided_ = guided; }
    // Guided play with the computer: F toggles the fast-forward of its turns.
    void fastForwardWith(FastForwardPacing *fastForward) { fastForward_ = fastForward; }

private:
    GuidedPlay *guided_ = nullptr;
    Display &display_;
    PauseScreen &pause_;
    FastForwardPacing *fastForward_ = nullptr;
};

// Alt+Enter, as opposed to Return for the shot.
bool isFullScreenToggle(const SDL_Event &event);
// P or the Pause key pressed.
bool isPauseKey(const SDL_Event &event);
