#include "shell/ConsoleWait.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The signals that end the game while it waits: a typed Ctrl+C or Ctrl+\,
// a kill, or the terminal going away. Each must first put the terminal back.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kEndingSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

termios consoleAsFound;  // the terminal's modes before the wait; read by the handler

// Only async-signal-safe calls: put the terminal back, then die of the same
// signal by its default action, so the caller still sees "killed by signal".
void restoreConsoleAndDie(int sig) {
    tcsetattr(STDIN_FILENO, TCSANOW, &consoleAsFound);
    signal(sig, SIG_DFL);
    raise(sig);  // blocked while this handler runs; delivered as it returns
}

// Installs the handler for every ending signal that is not ignored (a game
// started under nohup keeps ignoring hang-ups); keeps what was there.
void catchEndingSignals(struct sigaction (&previous)[kEndingSignalCount]) {
    struct sigaction handler = {};
    handler.sa_handler = restoreConsoleAndDie;
    sigemptyset(&handler.sa_mask);
    for (int sig : kEndingSignals) sigaddset(&handler.sa_mask, sig);  // one restore at a time
    for (int i = 0; i < kEndingSignalCount; ++i) {
        sigaction(kEndingSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &handler, nullptr);
    }
}

void restoreSignals(const struct sigaction (&previous)[kEndingSignalCount]) {
    for (int i = 0; i < kEndingSignalCount; ++i) sigaction(kEndingSignals[i], &previous[i], nullptr);
}

}  // namespace

void waitForConsoleKey() {
    char key;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &consoleAsFound) != 0) {
        (void)!read(STDIN_FILENO, &key, 1);
        return;
    }
    // The handlers go in before the terminal changes and come out after it is
    // back, so no signal in between can leave it changed.
    struct sigaction previous[kEndingSignalCount];
    catchEndingSignals(previous);

    termios raw = consoleAsFound;
    raw.c_lflag &= ~(ICANON | ECHO);  // ISIG stays: Ctrl+C still interrupts
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    (void)!read(STDIN_FILENO, &key, 1);
    tcsetattr(STDIN_FILENO, TCSANOW, &consoleAsFound);

    restoreSignals(previous);
}
