#pragma once

#include <SDL.h>

#include "input/InputSource.h"
#include "input/PointerCentre.h"

// Sees each polled event before the game does. True when the event was the
// filter's own and is no input of the game's (the pause and window keys of a
// start with options); it may mark the input it came in (a pause).
class EventFilter {
public:
    virtual ~EventFilter() = default;
    virtual bool take(const SDL_Event &event, FrameInput &input) = 0;
};

// The person at the keyboard and mouse: drains SDL's event queue, reading
// the mouse once for every event polled, as the game always has. It keeps
// the keys held from one drain to the next: only their changes come as events.
class KeyboardMouseSource : public InputSource {
public:
    // `centre`, when given, is where the pointer is put back in a window
    // (it moves when the window does); otherwise the classic (500, 500).
    explicit KeyboardMouseSource(EventFilter *filter = nullptr, const PointerCentre *centre = nullptr)
        : filter_(filter), centre_(centre) {}
    // Starting from keys already held.
    KeyboardMouseSource(bool left, bool right, bool fire) : left_(left), right_(right), fire_(fire) {}
    bool next(FrameInput &input) override;

    bool left() const { return left_; }
    bool right() const { return right_; }
    bool fire() const { return fire_; }

private:
    void handleKey(const SDL_Event &event, FrameInput &input);

    bool left_ = false, right_ = false, fire_ = false;
    EventFilter *filter_ = nullptr;
    const PointerCentre *centre_ = nullptr;
    // A read that found the list full: it opens the next part.
    bool pending_ = false;
    MouseReads pendingRead_{};
    int pendingY_ = kPointerCentre;
};
