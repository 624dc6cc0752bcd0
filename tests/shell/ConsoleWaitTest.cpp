#include <gtest/gtest.h>

#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>

#include "shell/ConsoleWait.h"

namespace {

// Generous: a busy machine may take seconds to schedule the child at all.
constexpr auto kDeadline = std::chrono::seconds(60);
constexpr auto kPollStep = std::chrono::milliseconds(10);
constexpr int kWaitReturned = 42;  // the child's status when the wait ended by itself

bool sameModes(const termios &a, const termios &b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The wait run in a child whose console is a fresh pseudo-terminal, as a
// game started from a shell has. The parent holds both ends: it types on the
// master and reads the console's modes from the slave.
class ConsoleWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(tcgetattr(slave, &before), 0);
        ASSERT_TRUE(before.c_lflag & ECHO) << "a new terminal echoes";
        ASSERT_TRUE(before.c_lflag & ICANON);
        ASSERT_TRUE(before.c_lflag & ISIG);
    }

    void TearDown() override {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        close(master);
        close(slave);
    }

    // Runs the wait in a child; `prepare` runs before it and `check` after it
    // returns (a false check ends the child with another status).
    void startWaiting(void (*prepare)() = [] {}, bool (*check)() = [] { return true; }) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Its own session with the pty as controlling terminal, so that a
            // typed Ctrl+C reaches it as the line discipline's SIGINT.
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDIN_FILENO);
            close(master);
            const rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT's default action would dump one
            // Default actions, whatever this test program was started with
            // (a background job ignores SIGINT and SIGQUIT).
            for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) signal(sig, SIG_DFL);
            prepare();
            waitForConsoleKey();
            _exit(check() ? kWaitReturned : kWaitReturned + 1);
        }
    }

    // Polls the slave's modes until echo is off (the wait has begun), or the deadline.
    bool waitUntilEchoOff() {
        const auto end = std::chrono::steady_clock::now() + kDeadline;
        termios now;
        while (std::chrono::steady_clock::now() < end) {
            if (tcgetattr(slave, &now) == 0 && !(now.c_lflag & ECHO)) {
                EXPECT_FALSE(now.c_lflag & ICANON) << "one key, no Return needed";
                EXPECT_TRUE(now.c_lflag & ISIG) << "Ctrl+C must still interrupt";
                return true;
            }
            std::this_thread::sleep_for(kPollStep);
        }
        return false;
    }

    // Waits for the child to end, within the deadline; its wait status.
    int waitForChild() {
        const auto end = std::chrono::steady_clock::now() + kDeadline;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child) {
                child = -1;
                return status;
            }
            std::this_thread::sleep_for(kPollStep);
        }
        ADD_FAILURE() << "the waiting child did not end";
        return -1;
    }

    int master = -1, slave = -1;
    pid_t child = -1;
    termios before{};
};

struct WayOut {
    const char *name;
    int signal;         // sent to the child; 0 for none
    const char *typed;  // written on the master; nullptr for nothing
    int endsBySignal;   // the signal the child must die of; 0 when the wait returns
};

void PrintTo(const WayOut &wayOut, std::ostream *out) { *out << wayOut.name; }

class ConsoleWaitWayOutTest : public ConsoleWaitTest, public ::testing::WithParamInterface<WayOut> {};

// Every way out of the wait leaves the console as it was found, and a signal
// still ends the process as killed by that signal.
TEST_P(ConsoleWaitWayOutTest, RestoresTheTerminal) {
    const WayOut &c = GetParam();
    startWaiting();
    ASSERT_TRUE(waitUntilEchoOff()) << "the wait never switched echo off";

    if (c.signal) kill(child, c.signal);
    if (c.typed) {
        ASSERT_EQ(write(master, c.typed, std::strlen(c.typed)), ssize_t(std::strlen(c.typed)));
    }
    const int status = waitForChild();

    if (c.endsBySignal) {
        EXPECT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), c.endsBySignal);
    } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kWaitReturned) << "status " << status;
    }
    termios after;
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_TRUE(sameModes(before, after)) << "lflag " << std::hex << before.c_lflag << " became " << after.c_lflag;
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsoleWaitWayOutTest,
                         ::testing::Values(WayOut{"AKey", 0, "k", 0}, WayOut{"CtrlCTyped", 0, "\x03", SIGINT},
                                           WayOut{"SIGINT", SIGINT, nullptr, SIGINT},
                                           WayOut{"SIGTERM", SIGTERM, nullptr, SIGTERM},
                                           WayOut{"SIGHUP", SIGHUP, nullptr, SIGHUP},
                                           WayOut{"SIGQUIT", SIGQUIT, nullptr, SIGQUIT}),
                         [](const ::testing::TestParamInfo<WayOut> &info) { return std::string(info.param.name); });

// A hang-up the caller ignores (a game started under nohup) stays ignored
// during the wait, and every handler the wait found is back after it.
TEST_F(ConsoleWaitTest, LeavesIgnoredSignalsAloneAndPutsHandlersBack) {
    startWaiting(
        [] { signal(SIGHUP, SIG_IGN); },
        [] {
            struct sigaction now = {};
            sigaction(SIGHUP, nullptr, &now);
            if (now.sa_handler != SIG_IGN) return false;
            for (int sig : {SIGINT, SIGTERM, SIGQUIT}) {
                sigaction(sig, nullptr, &now);
                if (now.sa_handler != SIG_DFL) return false;
            }
            return true;
        });
    ASSERT_TRUE(waitUntilEchoOff());
    kill(child, SIGHUP);
    ASSERT_EQ(write(master, "k", 1), 1);
    const int status = waitForChild();
    EXPECT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kWaitReturned) << "a handler was left changed";
    termios after;
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_TRUE(sameModes(before, after));
}

}  // namespace
