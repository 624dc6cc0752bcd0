// The fuzzer's kept inputs, read again without libFuzzer: each ends with a
// state and, unless it is a whole replay, one line saying what is wrong.

#include <filesystem>

#include "ReplayFiles.h"
#include "replay/ReplayReader.h"

namespace {

TEST(ReplayCorpusTest, EveryKeptInputEndsWithAReason) {
    int read = 0;
    for (const auto &entry : std::filesystem::directory_iterator(REPLAY_CORPUS_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        ReplayReader reader;
        ASSERT_TRUE(reader.openFile(entry.path().c_str()));
        ReplayHeader header;
        ReplayRecord record;
        if (reader.readHeader(header))
            while (reader.next(record)) {
            }
        EXPECT_NE(reader.state(), ReplayReadState::Reading);
        EXPECT_EQ(reader.state() == ReplayReadState::Finished, reader.error()[0] == '\0') << reader.error();
        ++read;
    }
    EXPECT_GT(read, 0);
}

}  // namespace
