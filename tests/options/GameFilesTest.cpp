/*
 * Checks the tests a file name goes through before use, which answer with an empty text when all
 * is well and otherwise with the reason, and how relative names are placed in a launcher's folder.
 * Permission cases run in a forked child that gives up root and sends its answer back through a
 * pipe. The other cases run in the test process itself, one of them changing the working folder
 * and then restoring it.
 */
#include <sys/wait.h>

#include <functional>

#include "OptionsFixture.h"
#include "options/GameFiles.h"

namespace {

using GameFilesTest = OptionsTest;

constexpr uid_t kNobody = 65534;

// Runs check as an ordinary user in a child process (the tests run as root,
// for whom every folder is writable); returns what the check said.
std::string asOrdinaryUser(const std::function<std::string()> &check) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    // The group is changed before the user: once setuid has given up root, setgid would no longer
    // be allowed.
    if (child == 0) {
        close(pipeEnds[0]);
        std::string said = (setgid(kNobody) == 0 && setuid(kNobody) == 0) ? check() : "?could not become nobody";
        (void)!write(pipeEnds[1], said.data(), said.size());
        // Ends the child here, without the exit handlers and buffered output it inherited;
        // returning would run the remaining tests a second time.
        _exit(0);
    }
    // While the parent keeps its own write end open, the read loop never sees the end of the data
    // and would wait forever.
    close(pipeEnds[1]);
    std::string said;
    char buffer[256];
    ssize_t got;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) said.append(buffer, size_t(got));
    close(pipeEnds[0]);
    // Waits only after the pipe is drained, so a long answer cannot leave the child blocked on
    // writing while the parent waits for it.
    waitpid(child, nullptr, 0);
    return said;
}

TEST_F(GameFilesTest, AFolderThatMayNotBeWrittenIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const std::string locked = folder + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);  // writable by root alone
    // The other user must be able to pass through the outer folder, or the checks would fail
    // before reaching the locked one.
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    writeFile(locked + "/old.rec", "old");
    ASSERT_EQ(chmod((locked + "/old.rec").c_str(), 0644), 0);

    std::string said = asOrdinaryUser([&] { return checkFileToWrite(locked + "/new.rec"); });
    // A file that does not exist yet depends on its folder, so the folder is named; an existing
    // one is judged by its own mode, hence the bare reason below.
    EXPECT_EQ(said, "the folder '" + locked + "' cannot be written: Permission denied");
    said = asOrdinaryUser([&] { return checkFileToWrite(locked + "/old.rec"); });
    EXPECT_EQ(said, "Permission denied");
    said = asOrdinaryUser([&] { return checkFileToRead(locked + "/old.rec"); });
    EXPECT_EQ(said, "");  // readable by all
    ASSERT_EQ(chmod((locked + "/old.rec").c_str(), 0600), 0);
    said = asOrdinaryUser([&] { return checkFileToRead(locked + "/old.rec"); });
    EXPECT_EQ(said, "Permission denied");
}

TEST_F(GameFilesTest, ANameWithoutAFolderIsTheWorkingFolders) {
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    EXPECT_EQ(checkFileToWrite("new.rec"), "");
    // Also shows that the write check just made left no file behind.
    EXPECT_EQ(checkFileToRead("new.rec"), "No such file or directory");
    writeFile(folder + "/new.rec", "x");
    EXPECT_EQ(checkFileToRead("new.rec"), "");
    EXPECT_EQ(checkFileToWrite("/"), "it is a folder");
    ASSERT_EQ(chdir(before), 0);
}

TEST_F(GameFilesTest, TheLaunchersFolderAppliesToRelativeNamesOnly) {
    const std::pair<const char *, const char *> cases[] = {
        {"game.rec", "/home/player/game.rec"},
        {"games/one.rec", "/home/player/games/one.rec"},
        {"/tmp/game.rec", "/tmp/game.rec"},
    };
    setenv(kCallerFolderVariable, "/home/player", 1);
    for (const auto &c : cases) EXPECT_EQ(pathFromCaller(c.first), c.second);
    setenv(kCallerFolderVariable, "relative", 1);  // no absolute folder: no word from a launcher
    EXPECT_EQ(pathFromCaller("game.rec"), "game.rec");
}

}  // namespace
