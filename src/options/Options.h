#pragma once

#include <cstdint>
#include <string>

#include "computer/Level.h"
#include "net/Endpoint.h"

// How the player asked the game to start: the command line over the settings
// file over these defaults. The defaults are the game's classic start: full
// screen at 1280x1024, a world from the time of day, sound and music on.
struct Options {
    // Window.
    bool window = false;  // a window instead of full screen
    int width = 1280;     // pixels
    int height = 1024;    // pixels
    bool screenGiven = false;  // --window, --fullscreen or --size on the command line (over a replay's own)
    bool sizeGiven = false;  // false: a window fits the screen it opens on, keeping this shape

    // World.
    bool seedGiven = false;  // false: the world comes from the time of day
    uint64_t seed = 0;       // the world's number when seedGiven

    // Sound.
    bool sound = true;        // false: the audio device is never opened
    bool music = true;        // false: effects only
    int musicVolume = 50;     // percent of the mixer's full volume (50 is the classic level)
    int effectsVolume = 100;  // percent of the mixer's full volume

    // Replays: at most one of record, replay and verify is set.
    std::string recordPath;  // write the game as it is played
    std::string replayPath;  // play a recorded game back
    std::string verifyPath;  // replay as fast as possible with no window or sound; print the final hash
    int replaySpeed = 1;     // playback speed, 1 (as recorded) to kMaxReplaySpeed

    // The computer: bit i set when it plays unit i (the player's unit i + 1).
    uint32_t computerUnits = 0;
    Level computerLevel = Level::Normal;

    // Guided play: a head-up display, a camera that follows the shot, a steady
    // step rate, and a match of rounds.
    bool guided = false;
    int rounds = 0;  // rounds in a guided match; 0: until Escape

    // Network play: host a game, join one, or watch one.
    enum class Network { None, Host, Join, Watch };
    Network network = Network::None;
    Endpoint endpoint;  // where to listen, or the host to reach
    int players = 2;    // hosting: seats in all, the host's included
    // True when nothing was asked for: the classic start, with no extras at all
    // (no pause key, no window toggle, nothing written).
    bool classic = true;
};

constexpr int kMaxReplaySpeed = 16;
constexpr int kMinNetPlayers = 2;
constexpr int kMaxNetPlayers = 4;

// The mixer's level, 0 to MIX_MAX_VOLUME (128), for a volume in percent,
// rounded to the nearest: 50 gives the classic music level 64, 100 gives 128.
constexpr int mixerLevel(int percent) {
    return (percent * 128 + 50) / 100;
}
