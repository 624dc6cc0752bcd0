// --verify's progress line: rewritten in place at most once an interval,
// wiped before the result, and nothing at all when not on a terminal.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/VerifyProgress.h"
#include "replay/ReplayReader.h"

namespace {

std::string contentOf(std::FILE *file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
    return text;
}

TEST(VerifyProgressTest, SaysHowFarThenWipesItsLine) {
    ReplayHeader header{};
    header.formatVersion = kReplayFormatVersion;
    uint8_t bytes[kHeaderSize];
    const size_t size = encodeReplayHeader(header, bytes);
    ReplayReader reader;
    reader.openMemory(bytes, size);
    ASSERT_TRUE(reader.readHeader(header));

    std::FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    int step = 0;
    {
        VerifyProgress every(out, "game.vkr", step, reader, 5000, 0);
        EXPECT_EQ(every.nextBatch().steps, UnpacedPacing::kStepsPerBatch);
        step = 1000;
        every.nextBatch();
        every.wipe();
        every.wipe();  // once is enough
        VerifyProgress rarely(out, "game.vkr", step, reader, 5000, 3600);
        rarely.nextBatch();  // not due for an hour
    }
    const std::string sizes = ", records read to frame 0, " + std::to_string(size) + " of 5000 bytes\033[K";
    EXPECT_EQ(contentOf(out), "\rgame.vkr: frame 0" + sizes + "\rgame.vkr: frame 1000" + sizes + "\r\033[K");
    std::fclose(out);

    // Not a terminal: no line, and nothing to wipe.
    VerifyProgress silent(nullptr, "game.vkr", step, reader, 5000, 0);
    EXPECT_FALSE(silent.nextBatch().drawLast);
    silent.wipe();
}

}  // namespace
