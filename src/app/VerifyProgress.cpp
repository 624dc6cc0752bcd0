#include "app/VerifyProgress.h"

#include "replay/ReplayReader.h"

VerifyProgress::VerifyProgress(std::FILE *out, const char *path, const int &step, const ReplayReader &reader,
                               uint64_t fileBytes, double everySeconds)
    : out_(out),
      path_(path),
      step_(step),
      reader_(reader),
      fileBytes_(fileBytes),
      every_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(everySeconds))),
      next_(Clock::now() + every_) {}

StepBatch VerifyProgress::nextBatch() {
    if (out_ && Clock::now() >= next_) {
        // The frames to come are not known before the end: the records read
        // so far say how far the file goes at least, and the bytes how much is left.
        std::fprintf(out_, "\r%s: frame %d, records read to frame %d, %llu of %llu bytes\033[K", path_, step_,
                     reader_.lastFrame(), (unsigned long long)reader_.offset(), (unsigned long long)fileBytes_);
        std::fflush(out_);
        written_ = true;
        next_ = Clock::now() + every_;
    }
    return UnpacedPacing::nextBatch();
}

void VerifyProgress::wipe() {
    if (!written_) return;
    std::fputs("\r\033[K", out_);
    std::fflush(out_);
    written_ = false;
}
