#pragma once

#include "input/FrameInput.h"

// Anything that plays the game: it fills one FrameInput per drain of the
// event queue (or one part of a long drain, with `more` set). The keyboard
// and mouse are one source, a replay file another; the game applies what
// they give through applyFrameInput and never asks which one it was.
class InputSource {
public:
    virtual ~InputSource() = default;
    // The next input. False when the source has nothing more to give (a
    // replay that ended or broke off); `input` is then left as it was.
    virtual bool next(FrameInput &input) = 0;
};
