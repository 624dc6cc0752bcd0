// A recording that fails is never lost quietly: a file that cannot be
// written stops the start and leaves what was there; one that fails during
// the game is said once on the console and in the caption, its close says
// so, and no "frames N" line claims what the file does not hold.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <functional>

#include "FakePlatform.h"
#include "ReplayFiles.h"
#include "StandInGame.h"
#include "app/Version.h"
#include "replay/Recording.h"
#include "shell/PrintableName.h"
#include "shell/World.h"

namespace {

ReplayHeader testHeader() {
    ReplayHeader header;
    header.formatVersion = kReplayFormatVersion;
    std::snprintf(header.gameVersion, sizeof header.gameVersion, "%s", kGameVersion);
    header.seed = 5;
    return header;
}

// The most a file may grow to, for this process, until the guard goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_;
};

// Standard error into a pipe, which no file size limit touches (gtest's
// capture goes to a file).
class StderrPipe {
public:
    StderrPipe() {
        std::fflush(stderr);
        if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
        saved_ = dup(2);
        dup2(fds_[1], 2);
        close(fds_[1]);
    }
    std::string take() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        std::string text;
        char buffer[4096];
        ssize_t got;
        while ((got = read(fds_[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(got));
        close(fds_[0]);
        return text;
    }

private:
    int fds_[2];
    int saved_;
};

bool exists(const std::string &path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

class RecordingTest : public ::testing::Test {
public:
    std::string path = scratchPath("lost.vkr");
    std::string other = scratchPath("other.vkr");
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    void clear() {
        unlink(path.c_str());
        rmdir(path.c_str());
        unlink(other.c_str());
        rmdir(other.c_str());
        fake::reset();
        freeWorld();  // each game generates a world of its own
        world = World();
    }
};

// Before the window: nothing made where nothing was, nothing changed where
// something was.
TEST_F(RecordingTest, AFileThatCannotBeWrittenStopsTheStartAndLeavesWhatWasThere) {
    const struct {
        const char *name;
        std::function<std::string(RecordingTest &)> target;  // the path recorded to
        const char *said;
    } cases[] = {
        {"missing folder", [](RecordingTest &t) { return t.path + "/none/game.vkr"; }, "No such file or directory"},
        {"a folder", [](RecordingTest &t) { return mkdir(t.path.c_str(), 0755), t.path; }, "Is a directory"},
        {"file size limit", [](RecordingTest &t) { return t.path; }, "File too large"},
    };
    for (const auto &c : cases) {
        clear();
        const std::string target = c.target(*this);
        Recording recording;
        StderrPipe console;
        bool opened;
        {
            FileSizeLimit limit(std::string(c.name) == "file size limit" ? 1 : RLIM_INFINITY);
            opened = recording.prepare(target.c_str(), testHeader());
        }
        const std::string said = console.take();
        EXPECT_FALSE(opened) << c.name;
        EXPECT_FALSE(recording.isOpen()) << c.name;
        EXPECT_NE(said.find("cannot record the game: " + std::string(c.said)), std::string::npos) << c.name << said;
        if (std::string(c.name) == "file size limit") {
            EXPECT_FALSE(exists(target)) << "a file left behind";
        }
    }

    // A start that fails after the file was opened: a kept game keeps its
    // bytes, a file made for the game goes again.
    clear();
    writeBytes(path, {'k', 'e', 'p', 't'});
    Recording kept;
    ASSERT_TRUE(kept.prepare(path.c_str(), testHeader()));
    kept.abandon();
    EXPECT_EQ(readBytes(path), (Bytes{'k', 'e', 'p', 't'}));
    Recording made;
    ASSERT_TRUE(made.prepare(other.c_str(), testHeader()));
    EXPECT_TRUE(exists(other));
    made.abandon();
    EXPECT_FALSE(exists(other));
}

// What happens to the file during the game, at step kFaultStep.
struct Fault {
    const char *name;
    std::function<void(RecordingTest &)> apply;
    const char *said;
};

constexpr int kFaultStep = 50;
constexpr int kSteps = 400;
constexpr rlim_t kSizeLimit = 400;  // bytes: the header and some inputs

TEST_F(RecordingTest, AFailureDuringTheGameIsSaidOnceOnTheConsoleAndInTheCaption) {
    const Fault faults[] = {
        {"none", [](RecordingTest &) {}, nullptr},
        {"file size limit", [](RecordingTest &) {}, "File too large (the file holds at most the first "},
        {"removed", [](RecordingTest &t) { unlink(t.path.c_str()); }, "the file was removed during the game"},
        {"replaced by a folder",
         [](RecordingTest &t) {
             unlink(t.path.c_str());
             mkdir(t.path.c_str(), 0755);
         },
         "the file was replaced by a folder during the game"},
        {"replaced by another file",
         [](RecordingTest &t) {
             writeBytes(t.other, {'x'});
             rename(t.other.c_str(), t.path.c_str());
         },
         "the file was replaced during the game"},
    };
    for (const Fault &fault : faults) {
        clear();
        const bool limited = std::string(fault.name) == "file size limit";
        FileSizeLimit limit(limited ? kSizeLimit : RLIM_INFINITY);
        GameSetup setup;
        setup.seed = 5;
        setup.options = true;
        setup.sound = false;
        setup.recordPath = path.c_str();
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        bool closed;
        int lostAt = -1;
        {
            StandInGame game(setup);
            ASSERT_TRUE(game.recording.isOpen()) << fault.name;
            for (int step = 0; step < kSteps; ++step) {
                if (step == kFaultStep) fault.apply(*this);
                // Left pressed and released in turn: an input recorded every step.
                fake::pushEvent(fake::keyEvent(step % 2 ? SDL_KEYUP : SDL_KEYDOWN, SDLK_LEFT));
                ASSERT_TRUE(game.step(false)) << fault.name;
                if (lostAt < 0 && game.recording.lost()) lostAt = step;
            }
            closed = game.recording.close();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string printed = testing::internal::GetCapturedStdout();

        std::vector<std::string> captions;
        for (const std::string &call : fake::describeAll(fake::calls()))
            if (call.rfind("SDL_WM_SetCaption", 0) == 0) captions.push_back(call);
        ASSERT_FALSE(captions.empty());
        if (!fault.said) {
            EXPECT_TRUE(closed);
            EXPECT_EQ(lostAt, -1);
            EXPECT_EQ(said, "");
            EXPECT_EQ(printed.rfind("frames 400 hash ", 0), 0u) << printed;
            EXPECT_EQ(captions.back().find("recording lost"), std::string::npos);
            continue;
        }
        EXPECT_FALSE(closed) << fault.name;
        // Found while the game is played: at once for a write, within a check's steps for the file's place.
        EXPECT_GE(lostAt, limited ? 0 : kFaultStep) << fault.name;
        EXPECT_LE(lostAt, kFaultStep + kRecordingCheckSteps) << fault.name;
        EXPECT_EQ(said.rfind("vorlakin: recording lost: " + printableName(path) + ": " + fault.said, 0), 0u)
            << fault.name << ": " << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << fault.name << ": " << said;
        EXPECT_EQ(printed.find("frames"), std::string::npos) << fault.name << ": " << printed;
        EXPECT_NE(captions.back().find("Vorlakin - world 5 - unit 1 (player) - recording lost"), std::string::npos)
            << fault.name << ": " << captions.back();
        if (limited) {
            struct stat info;
            ASSERT_EQ(stat(path.c_str(), &info), 0);
            EXPECT_LE(info.st_size, off_t(kSizeLimit));
        }
    }
}

}  // namespace
