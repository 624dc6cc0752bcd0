#pragma once

#include <SDL.h>

#include "input/InputSource.h"

// The player at the keyboard and mouse: drains SDL's event queue, reading
// the mouse once for every event polled, as the game always has.
class KeyboardMouseSource : public InputSource {
public:
    // The keys held when the drain begins: only their changes come as events.
    KeyboardMouseSource(bool left, bool right, bool fire);
    bool next(FrameInput &input) override;

private:
    void handleKey(const SDL_Event &event, FrameInput &input);

    bool left_, right_, fire_;
    // A read that found the list full: it opens the next part.
    bool pending_ = false;
    MouseReads pendingRead_{};
    int pendingY_ = kPointerCentre;
};
