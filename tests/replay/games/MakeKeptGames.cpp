// Writes the kept replays: make_kept_games DIR. Each is played on the
// recording stand-in from its script (KeptGames.h) with the game's own
// recording, so the files are what the game itself writes.

#include <cstdio>
#include <string>

#include "KeptGames.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_kept_games DIR\n");
        return 2;
    }
    for (const ScriptedGame &game : keptGames()) {
        const std::string path = std::string(argv[1]) + "/" + game.name + ".vkr";
        const GameTrace trace = playScriptedGame(game, path.c_str(), kKeptGameMaxFrames);
        std::fprintf(stderr, "%s: %d frames\n", path.c_str(), trace.frames());
    }
    return 0;
}
