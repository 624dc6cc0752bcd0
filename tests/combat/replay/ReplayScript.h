// Made by `combat_replay_search 6 1 > ReplayScript.h`: the seed and the keys of a
// whole game, and the world hash at the start of every turn and at the end.
// Remake it the same way after a change that alters the world.
#pragma once

#include "GameScript.h"

constexpr uint64_t kReplaySeed = 6ull;
constexpr int kReplayLastFrame = 1119;  // the game ends in this frame

/* What the game goes through:
frame 200: the shell bounced off a tree
frame 201: the shell bounced off a tree
frame 203: the shell bounced off a tree
frame 281: the shell bounced off a tree
frame 359: unit 1 killed by the shot of unit 0
frame 359: rock strike at (0.956938, -0.267709)
frame 459: turn passes to unit 2
frame 471: unit 2 killed by the shot of unit 2
frame 471: rock strike at (-0.546113, -0.712732)
frame 571: turn passes to unit 3
frame 786: the shell bounced off a tree
frame 787: the shell bounced off a tree
frame 789: the shell bounced off a tree
frame 790: the shell bounced off a tree
frame 791: the shell bounced off a tree
frame 965: splash
frame 965: turn passes to unit 0
frame 1019: unit 0 killed by the shot of unit 0
frame 1019: rock strike at (0.786935, 0.59746)
frame 1119: game over, 1 unit(s) standing
*/

const ScriptedEvent kReplayScript[] = {
    {1, SDL_KEYDOWN, SDLK_RIGHT},
    {67, SDL_KEYUP, SDLK_RIGHT},
    {67, SDL_KEYDOWN, SDLK_RETURN},
    {117, SDL_KEYUP, SDLK_RETURN},
    {459, SDL_KEYDOWN, SDLK_RETURN},
    {469, SDL_KEYUP, SDLK_RETURN},
    {571, SDL_KEYDOWN, SDLK_RIGHT},
    {595, SDL_KEYUP, SDLK_RIGHT},
    {595, SDL_KEYDOWN, SDLK_RETURN},
    {645, SDL_KEYUP, SDLK_RETURN},
    {965, SDL_KEYDOWN, SDLK_LEFT},
    {968, SDL_KEYUP, SDLK_LEFT},
    {968, SDL_KEYDOWN, SDLK_RETURN},
    {978, SDL_KEYUP, SDLK_RETURN},
};

const Checkpoint kReplayCheckpoints[] = {
    {1, 0x535bb62754718b0eull},
    {459, 0x42b8e831a81abc62ull},
    {571, 0xcbcc4c00f55c00b9ull},
    {965, 0x09bdd32fe7104780ull},
    {1119, 0x7ff95900f5638e58ull},
};
