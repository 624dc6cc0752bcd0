#pragma once

#include <SDL.h>

#include "input/InputSource.h"

// The player at the keyboard and mouse: drains SDL's event queue, reading
// the mouse once for every event polled, as the game always has.
class KeyboardMouseSource : public InputSource {
public:
    // The keys held when the drain begins: only their changes come as events.
    // takeFirst, when given, sees each event first; an event it takes is no
    // input of the game's (the pause and window keys of a start with options).
    KeyboardMouseSource(bool left, bool right, bool fire, bool (*takeFirst)(const SDL_Event &) = nullptr);
    bool next(FrameInput &input) override;

private:
    void handleKey(const SDL_Event &event, FrameInput &input);

    bool left_, right_, fire_;
    bool (*takeFirst_)(const SDL_Event &);
    // A read that found the list full: it opens the next part.
    bool pending_ = false;
    MouseReads pendingRead_{};
    int pendingY_ = kPointerCentre;
};
