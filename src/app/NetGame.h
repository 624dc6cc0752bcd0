#pragma once

class Recording;
struct Display;
struct Options;

// A game over the network, hosted, joined or watched as the options say:
// the lobby, then the one loop with this machine's lockstep seat and pace.
// `recording`, when prepared, is begun with the host's world once the game
// starts, or abandoned if it never does. Returns the exit status: 0 after the
// game (or leaving it), 3 when its recording was lost, 4 when it could not
// be joined or broke off (kNetworkGameBroken).
int playNetGame(const Options &options, Display &display, Recording &recording);
