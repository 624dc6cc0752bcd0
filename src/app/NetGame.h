#pragma once

struct Display;
struct Options;

// A game over the network, hosted, joined or watched as the options say:
// the lobby, then the one loop with this machine's lockstep seat and pace.
// Returns the exit status: 0 after the game (or leaving it), 4 when it could
// not be joined or broke off (kNetworkGameBroken).
int playNetGame(const Options &options, Display &display);
