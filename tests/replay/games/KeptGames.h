#pragma once

// The games kept as replays in this folder, as the scripts that made them.
// `make_kept_games DIR` plays them on the recording stand-in and writes
// them; remake them so after a change that is meant to alter the game.
// Each also turns and zooms the camera, so that the view is checked too.

#include <iterator>
#include <vector>

#include "ReplayScript.h"
#include "ScriptedGame.h"

// The camera turned both ways (several reads in one drain, each its own
// distance) and zoomed out and in, from `frame` on.
inline void addCameraPlay(std::vector<ScriptedEvent> &events, int frame) {
    events.push_back(pointerAt(frame, 530));
    events.push_back(pointerAt(frame + 1, 470));
    events.push_back(pointerAt(frame + 1, 488));
    events.push_back(pointerAt(frame + 1, 488));
    events.push_back(pointerAt(frame + 2, 500, SDL_BUTTON_RMASK));
    events.push_back(pointerAt(frame + 20, 507, 0));
    events.push_back(pointerAt(frame + 21, 500, SDL_BUTTON_LMASK));
    events.push_back(pointerAt(frame + 31, 500, 0));
}

inline std::vector<ScriptedEvent> sortedByFrame(std::vector<ScriptedEvent> events) {
    std::vector<ScriptedEvent> out;
    for (int frame = 0; !events.empty(); ++frame) {
        for (auto it = events.begin(); it != events.end();) {
            if (it->frame == frame) {
                out.push_back(*it);
                it = events.erase(it);
            } else {
                ++it;
            }
        }
    }
    return out;
}

// Seed 6's first shot: it bounces off the trees from frame 200 on; the
// player quits (Escape) before it comes down.
inline ScriptedGame treeShotGame() {
    std::vector<ScriptedEvent> events = {
        keyAt(1, SDL_KEYDOWN, SDLK_RIGHT),  keyAt(67, SDL_KEYUP, SDLK_RIGHT), keyAt(67, SDL_KEYDOWN, SDLK_RETURN),
        keyAt(117, SDL_KEYUP, SDLK_RETURN), keyAt(230, SDL_KEYDOWN, SDLK_ESCAPE),
    };
    addCameraPlay(events, 120);
    return ScriptedGame{"tree_shot", kReplaySeed, sortedByFrame(events), true};
}

// Seed 100: unit 0's shot strikes the rock beside unit 1 and kills it; once
// the blast is over the turn passes, and the window is closed.
inline ScriptedGame rockKillGame() {
    std::vector<ScriptedEvent> events = {
        keyAt(1, SDL_KEYDOWN, SDLK_RETURN),
        keyAt(42, SDL_KEYUP, SDLK_RETURN),
        ScriptedEvent{215, SDL_QUIT, SDLK_UNKNOWN, 500, 0},
    };
    addCameraPlay(events, 50);
    return ScriptedGame{"rock_kill", 100, sortedByFrame(events), true};
}

// Seed 6's whole game (the headless replay's script) to its end, with the
// camera played with on every turn: the world's hashes are the headless
// replay's, since the view is no part of them.
inline ScriptedGame wholeGame() {
    std::vector<ScriptedEvent> events(std::begin(kReplayScript), std::end(kReplayScript));
    for (int frame : {5, 300, 480, 700, 1000}) addCameraPlay(events, frame);
    return ScriptedGame{"whole_game", kReplaySeed, sortedByFrame(events), true};
}

inline std::vector<ScriptedGame> keptGames() { return {treeShotGame(), rockKillGame(), wholeGame()}; }

constexpr int kKeptGameMaxFrames = 3000;
