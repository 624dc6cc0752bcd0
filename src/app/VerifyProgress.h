#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "app/Pacing.h"

class ReplayReader;

// --verify's pace (as fast as the machine goes, nothing drawn) that also
// tells how far it has got, on one line rewritten in place, at most once
// every `everySeconds`: a long file takes minutes. Only for a terminal: the
// caller passes a null `out` otherwise, so that what scripts and tests read
// is the result line alone. The line is wiped before the result.
class VerifyProgress : public UnpacedPacing {
public:
    // `step` is the session's, `reader` the replay's; both outlive this.
    VerifyProgress(std::FILE *out, const char *path, const int &step, const ReplayReader &reader, uint64_t fileBytes,
                   double everySeconds = kEverySeconds);
    ~VerifyProgress() override { wipe(); }
    StepBatch nextBatch() override;
    // Takes the line away, if one was written.
    void wipe();

    static constexpr double kEverySeconds = 0.5;

private:
    using Clock = std::chrono::steady_clock;
    std::FILE *out_;
    const char *path_;
    const int &step_;
    const ReplayReader &reader_;
    uint64_t fileBytes_;
    Clock::duration every_;
    Clock::time_point next_;
    bool written_ = false;
};
