// Finds a seed and an input script for the replay test: headless, on the
// recording stand-in, running the same frame loop as the driver. For each
// turn it tries barrel turns and charges on a throwaway copy of the shot,
// picks one that brings the game its next wanted moment (a tree bounce, a
// splash, a kill, a self-kill, the last kill), then plays it through the
// real frames. Prints ReplayScript.h.
//
//   combat_replay_search [first seed] [seeds to try]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "GameScript.h"
#include "StandInGame.h"
#include "combat/Team.h"
#include "shell/Frame.h"
#include "shell/Random.h"
#include "shell/World.h"
#include "world/OceanRim.h"

namespace {

constexpr int kMaxFlightSteps = 1500;
constexpr int kMaxFrames = 6000;

struct Outcome {
    int result = kShellFlying;  // how the flight ended, or still flying at the cap
    int steps = 0;
    int treeHits = 0;
    bool shooterDies = false;
    int othersKilled = 0;
    int livingAfter = 0;
};

struct Choice {
    SDLKey turnKey = SDLK_LEFT;
    int turnFrames = 0, chargeFrames = 0;
    Outcome outcome;
};

// The shot a choice would make, flown on a copy of everything it touches.
Outcome predict(SDLKey turnKey, int turnFrames, int chargeFrames) {
    Team &team = *world.team;
    Unit &unit = team.units[team.currentUnit];
    const float savedAim = unit.aimAngle;
    const Random savedRandom = gameRandom;
    std::vector<ColorTriangle> rocks(world.rockTriangles, world.rockTriangles + world.rockTriangleCount);
    std::vector<ColorTriangle> trees(world.treeTriangles, world.treeTriangles + world.treeTriangleCount);
    std::vector<RimVertex> rim(world.rimVertices, world.rimVertices + world.rimVertexCount);
    const int treesBefore = standingTreeCount();

    for (int i = 0; i < turnFrames; ++i) turnAim(turnKey == SDLK_LEFT ? -0.03f : 0.03f);
    float power = 0;
    for (int i = 0; i < chargeFrames; ++i) {
        power = power + double(0.001f);
        if (power > 0.11f) power = 0.11f;
    }
    team.fire(power);

    Outcome out;
    while (out.steps < kMaxFlightSteps && out.result == kShellFlying) {
        out.result = team.shell->step();
        ++out.steps;
    }
    out.treeHits = treesBefore - standingTreeCount();
    out.livingAfter = livingUnitCount();
    if (out.result == kShellHitRock) {
        for (int i = 0; i < team.unitCount; ++i) {
            const Unit &u = team.units[i];
            const double dx = double(u.x) - team.shell->x, dy = double(u.y) - team.shell->y;
            if (u.health == 0 || !(dx * dx + dy * dy < 0.1f)) continue;
            --out.livingAfter;
            if (i == team.currentUnit)
                out.shooterDies = true;
            else
                ++out.othersKilled;
        }
    }

    team.shell.reset();
    team.shotInFlight = 0;
    unit.aimAngle = savedAim;
    gameRandom = savedRandom;
    std::memcpy(world.rockTriangles, rocks.data(), sizeof(ColorTriangle) * rocks.size());
    std::memcpy(world.treeTriangles, trees.data(), sizeof(ColorTriangle) * trees.size());
    std::memcpy(world.rimVertices, rim.data(), sizeof(RimVertex) * rim.size());
    fake::clearCalls();
    return out;
}

struct Goals {
    bool bounce = false, splash = false, killOther = false, selfKill = false;
    bool allButTheEnd() const { return bounce && splash && killOther && selfKill; }
};

// How much a shot is worth now; negative means never take it.
int score(const Outcome &o, const Goals &g) {
    if (o.result == kShellFlying) return -1;
    // The game may end only with the shot that brings the last wanted moment.
    const bool ends = o.result == kShellHitRock && o.livingAfter < 2;
    Goals after = g;
    after.bounce |= o.treeHits > 0;
    after.killOther |= o.othersKilled > 0 && !o.shooterDies;
    after.selfKill |= o.shooterDies;
    if (ends && !after.allButTheEnd()) return -1;
    int s = 0;
    if (!g.bounce && o.treeHits > 0) s += 100;
    if (!g.splash && o.result == kShellSank) s += 60;
    if (!g.killOther && o.othersKilled > 0 && !o.shooterDies) s += 80;
    if (!g.selfKill && o.shooterDies) s += g.killOther ? 80 : 10;
    if (g.allButTheEnd() && o.result == kShellHitRock) s += 20 * (o.othersKilled + o.shooterDies) + (ends ? 100 : 0);
    return s;
}

struct Run {
    std::vector<ScriptedEvent> script;
    std::vector<Checkpoint> checkpoints;
    std::string log;
    int lastFrame = -1;
    bool complete = false;
};

// The shot that best serves the game's next wanted moment, or none.
bool chooseShot(const Goals &goals, Choice &best) {
    int bestScore = -1, bestCost = 0;
    for (SDLKey key : {SDLK_LEFT, SDLK_RIGHT}) {
        for (int turn = 0; turn <= 75; turn += 3) {
            for (int charge = 10; charge <= 110; charge += 10) {
                const Outcome o = predict(key, turn, charge);
                const int s = score(o, goals);
                // Frames the shot takes, its blast included: shorter games replay faster.
                const int cost = turn + charge + o.steps + (o.result == kShellHitRock ? 100 : 0);
                if (s > bestScore || (s == bestScore && s >= 0 && cost < bestCost)) {
                    best = Choice{key, turn, charge, o};
                    bestScore = s;
                    bestCost = cost;
                }
            }
        }
    }
    return bestScore >= 0;
}

// The frame loop of the driver, choosing each shot when its turn begins.
Run search(uint64_t seed, bool verbose) {
    fake::reset();
    world = World();
    seedRandom(gameRandom, seed);
    generateWorld();

    Run run;
    GameWatcher watcher;
    Goals goals;
    size_t next = 0;
    int frame = 0, scriptedUntil = -1;
    bool stuck = false, over = false;
    GameSetup setup;
    setup.seed = seed;
    setup.generate = false;  // made above
    StandInGame game(setup);
    // Each frame's turn is planned as the frame left the world; its keys go
    // into the queue that the step's drain takes next.
    game.session.afterFrame = [&](int at) {
        fake::clearCalls();
        run.log += watcher.afterFrame(at);
        if (world.quitRequested) {
            run.checkpoints.push_back({at, hashWorld()});
            over = true;
            return;
        }

        // A turn begins once the last keys are out and no shot is under way.
        if (at > scriptedUntil + 1 && !world.team->shotInFlight) {
            run.checkpoints.push_back({at, hashWorld()});
            Choice best;
            if (!chooseShot(goals, best)) {
                stuck = true;
                return;
            }
            const Outcome &o = best.outcome;
            goals.bounce |= o.treeHits > 0;
            goals.splash |= o.result == kShellSank;
            goals.killOther |= o.othersKilled > 0 && !o.shooterDies;
            goals.selfKill |= o.shooterDies;
            if (verbose)
                std::fprintf(stderr,
                             "seed %llu frame %d unit %d: %s %d, charge %d -> %s after %d steps, %d tree hits, "
                             "%d others killed%s\n",
                             (unsigned long long)seed, at, world.team->currentUnit,
                             best.turnKey == SDLK_LEFT ? "left" : "right", best.turnFrames, best.chargeFrames,
                             o.result == kShellHitRock ? "rock" : "ocean", o.steps, o.treeHits, o.othersKilled,
                             o.shooterDies ? ", shooter killed" : "");

            int key = at;
            if (best.turnFrames > 0) {
                run.script.push_back({key, SDL_KEYDOWN, best.turnKey});
                key += best.turnFrames;
                run.script.push_back({key, SDL_KEYUP, best.turnKey});
            }
            run.script.push_back({key, SDL_KEYDOWN, SDLK_RETURN});
            key += best.chargeFrames;
            run.script.push_back({key, SDL_KEYUP, SDLK_RETURN});
            scriptedUntil = key;
        }
        pushScriptedEvents(run.script.data(), run.script.size(), next, at, fake::pushEventWithPointer);
    };
    for (; frame < kMaxFrames; ++frame) {
        watcher.beforeFrame();
        game.step();
        fake::clearCalls();
        if (over || stuck) break;
    }

    run.lastFrame = frame;
    run.complete = world.quitRequested && watcher.treeBounces > 0 && watcher.splashes > 0 &&
                   watcher.killsOfOthers > 0 && watcher.selfKills > 0 && watcher.turns > 0;
    freeWorld();
    world = World();
    return run;
}

const char *keyName(SDLKey key) {
    switch (key) {
        case SDLK_LEFT: return "SDLK_LEFT";
        case SDLK_RIGHT: return "SDLK_RIGHT";
        default: return "SDLK_RETURN";
    }
}

void printScript(uint64_t seed, const Run &run, const char *arguments) {
    std::printf("// Made by `combat_replay_search%s > ReplayScript.h`: the seed and the keys of a\n"
                "// whole game, and the world hash at the start of every turn and at the end.\n"
                "// Remake it the same way after a change that alters the world.\n"
                "#pragma once\n\n#include \"GameScript.h\"\n\n",
                arguments);
    std::printf("constexpr uint64_t kReplaySeed = %lluull;\n", (unsigned long long)seed);
    std::printf("constexpr int kReplayLastFrame = %d;  // the game ends in this frame\n\n", run.lastFrame);
    std::printf("/* What the game goes through:\n%s*/\n\n", run.log.c_str());
    std::printf("const ScriptedEvent kReplayScript[] = {\n");
    for (const ScriptedEvent &e : run.script)
        std::printf("    {%d, %s, %s},\n", e.frame, e.type == SDL_KEYDOWN ? "SDL_KEYDOWN" : "SDL_KEYUP", keyName(e.key));
    std::printf("};\n\nconst Checkpoint kReplayCheckpoints[] = {\n");
    for (const Checkpoint &c : run.checkpoints)
        std::printf("    {%d, 0x%016llxull},\n", c.frame, (unsigned long long)c.hash);
    std::printf("};\n");
}

}  // namespace

int main(int argc, char **argv) {
    const uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int tries = argc > 2 ? std::atoi(argv[2]) : 5;
    Run shortest;
    uint64_t shortestSeed = 0;
    for (int i = 0; i < tries; ++i) {
        const uint64_t seed = first + uint64_t(i);
        Run run = search(seed, true);
        std::fprintf(stderr, "seed %llu: %s, %d frames\n", (unsigned long long)seed,
                     run.complete ? "complete" : "incomplete", run.lastFrame + 1);
        if (run.complete && (!shortest.complete || run.lastFrame < shortest.lastFrame)) {
            shortest = run;
            shortestSeed = seed;
        }
    }
    if (!shortest.complete) return 1;
    std::string arguments;
    for (int i = 1; i < argc; ++i) arguments += std::string(" ") + argv[i];
    printScript(shortestSeed, shortest, arguments.c_str());
    return 0;
}
