#pragma once

// Waits for one key on the console: unbuffered and not echoed on a terminal;
// otherwise one read, which end of input or a closed input also ends.
void waitForConsoleKey();
