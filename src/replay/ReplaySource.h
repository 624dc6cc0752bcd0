#pragma once

#include "input/InputSource.h"

class ReplayReader;

// A recorded game played back: each drain gets the input the file holds
// for its frame, and a frame the file says nothing about gets the input of
// the frame before it again (the file keeps only changes).
class ReplaySource : public InputSource {
public:
    // `reader` has read the header; the source takes the input records and
    // leaves the others for whoever checks them.
    explicit ReplaySource(ReplayReader &reader);
    // False once the file has no input left for this frame: it ended, broke
    // off or turned out corrupt (the reader says which).
    bool next(FrameInput &input) override;
    int frame() const { return frame_; }  // the frame whose drain comes next

private:
    ReplayReader &reader_;
    FrameInput last_;  // the input given last, without `more`
    int frame_ = 0;
};
