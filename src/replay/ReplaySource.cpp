#include "replay/ReplaySource.h"

#include "replay/ReplayReader.h"

ReplaySource::ReplaySource(ReplayReader &reader) : reader_(reader) { clearFrameInput(last_); }

bool ReplaySource::next(FrameInput &input) {
    const ReplayRecord *record = reader_.peek();
    // Past the last record nothing is known, not even that the input stayed.
    if (!record) return false;
    if (record->kind == ReplayRecordKind::Input && record->frame == frame_) {
        input = record->input;
        reader_.take();
    } else {
        input = last_;  // the reader puts every part of a drain before anything else
    }
    input.step = frame_;
    last_ = input;
    last_.more = false;
    if (!input.more) ++frame_;
    return true;
}
