#include "input/KeyboardMouseSource.h"


void KeyboardMouseSource::handleKey(const SDL_Event &event, FrameInput &input) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    const bool down = event.type == SDL_KEYDOWN;
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
            if (down) input.quit = true;  // its release does nothing
            break;
        case SDLK_LEFT: left_ = down; break;
        case SDLK_RIGHT: right_ = down; break;
        case SDLK_RETURN: fire_ = down; break;
        default: break;
    }
}

// Polls until the queue is empty, or until the read list is full and a
// read needs a new run: that read waits for the next call, and the input
// goes out with `more` set.
bool KeyboardMouseSource::next(FrameInput &input) {
    clearFrameInput(input);
    if (pending_) {
        input.runs[input.runCount++] = pendingRead_;
        input.lastReadY = pendingY_;
        pending_ = false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (filter_ && filter_->take(event, input)) continue;
        if (event.type == SDL_QUIT) input.quit = true;
        // Every event reads the mouse, whatever its type.
        int x = 0, y = 0;
        const Uint8 buttons = SDL_GetMouseState(&x, &y);
        const int32_t dx = x - (centre_ ? centre_->x : kPointerCentre);
        const bool added = addMouseRead(input, dx, buttons);
        if (added) input.lastReadY = y;
        handleKey(event, input);
        if (!added) {
            pending_ = true;
            pendingRead_ = MouseReads{dx, buttons, 1};
            pendingY_ = y;
            input.more = true;
            break;
        }
    }
    input.left = left_;
    input.right = right_;
    input.fire = fire_;
    return true;
}
