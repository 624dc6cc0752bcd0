// The computer player: how long it thinks, what a frame of thinking costs,
// how well each level shoots and how long its games last, and whether hard
// finds a kill wherever flying every shot finds one. Each benchmark runs
// once over a table of seeds and reports its figures as counters, in thread
// CPU milliseconds (a busy machine stretches the wall clock, not this), with
// the load average at its start and end.
//
//   build/bench/bench_computer                      everything (a few minutes)
//   build/bench/bench_computer --benchmark_filter=Games/2
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <ctime>
#include <vector>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "computer/ComputerPlayer.h"
#include "shell/Frame.h"
#include "shell/Random.h"
#include "shell/World.h"

namespace {

constexpr int kSeeds = 50;
constexpr int kMaxFrames = 400000;

double cpuMilliseconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double loadAverage() {
    double load = -1;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = -1;
        std::fclose(f);
    }
    return load;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void makeWorld(uint64_t seed) {
    world = World();
    fake::reset();
    fake::config().recordCalls = false;
    seedRandom(gameRandom, seed);
    generateWorld();
}

void endWorld() {
    freeWorld();
    world = World();
}

uint32_t livingMask() {
    uint32_t mask = 0;
    for (int i = 0; i < world.team->unitCount; ++i)
        if (world.team->units[i].health != 0) mask |= 1u << i;
    return mask;
}

// Whole games with the computer at every unit's keys, one per seed. Per
// decision (a turn's planning, all its slices): CPU time and frames. Per
// slice (what thinking adds to a frame): CPU time. Per game: shots, and
// whether the first shot killed an enemy and spared its shooter.
void BM_Games(benchmark::State &state) {
    const Level level = Level(state.range(0));
    std::vector<double> decisionMs, decisionFrames, sliceMs, gameShots;
    int firstShotHits = 0, shotsThatKill = 0, shots = 0, unfinished = 0;
    const double loadStart = loadAverage();
    for (auto _ : state) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            makeWorld(uint64_t(seed));
            ComputerPlayer player(0xF, level, uint64_t(seed));
            int gameShotCount = 0, frames = 0, shooter = 0;
            uint32_t aliveAtShot = 0;
            bool inFlight = false;
            double thinkingMs = 0;
            int thinkingFrames = 0;
            for (; !world.quitRequested && frames < kMaxFrames; ++frames) {
                const bool wasThinking = player.thinking();
                const int begun = player.turnsPlanned();
                const double start = cpuMilliseconds();
                const HeldKeys keys = player.nextFrame();
                const double spent = cpuMilliseconds() - start;
                if (wasThinking || player.turnsPlanned() != begun) {
                    sliceMs.push_back(spent);
                    thinkingMs += spent;
                    ++thinkingFrames;
                    if (!player.thinking()) {
                        decisionMs.push_back(thinkingMs);
                        decisionFrames.push_back(thinkingFrames);
                        thinkingMs = 0;
                        thinkingFrames = 0;
                    }
                }
                if (!keys.fire && world.shotPower != 0) {
                    shooter = world.team->currentUnit;
                    aliveAtShot = livingMask();
                }
                world.leftHeld = keys.left;
                world.rightHeld = keys.right;
                world.fireHeld = keys.fire;
                runFrame();
                if (world.team->shotInFlight && !inFlight) ++gameShotCount;
                if (!world.team->shotInFlight && inFlight) {
                    const uint32_t killed = aliveAtShot & ~livingMask();
                    const bool hit = (killed & ~(1u << shooter)) != 0 && !((killed >> shooter) & 1u);
                    shotsThatKill += hit;
                    if (gameShotCount == 1) firstShotHits += hit;
                }
                inFlight = world.team->shotInFlight;
            }
            unfinished += !world.quitRequested;
            shots += gameShotCount;
            gameShots.push_back(gameShotCount);
            endWorld();
        }
    }
    state.counters["decision_cpu_ms_median"] = median(decisionMs);
    state.counters["decision_cpu_ms_worst"] = worst(decisionMs);
    state.counters["decision_frames_median"] = median(decisionFrames);
    state.counters["decision_frames_worst"] = worst(decisionFrames);
    state.counters["slice_cpu_ms_median"] = median(sliceMs);
    state.counters["slice_cpu_ms_worst"] = worst(sliceMs);
    state.counters["decisions"] = double(decisionMs.size());
    state.counters["first_shot_hit_rate"] = double(firstShotHits) / kSeeds;
    state.counters["shot_kill_rate"] = shots ? double(shotsThatKill) / shots : 0;
    double sum = 0;
    for (double s : gameShots) sum += s;
    state.counters["shots_per_game_mean"] = sum / kSeeds;
    state.counters["shots_per_game_worst"] = worst(gameShots);
    state.counters["unfinished_games"] = unfinished;
    state.counters["load_start"] = loadStart;
    state.counters["load_end"] = loadAverage();
}
BENCHMARK(BM_Games)->Arg(int(Level::Easy))->Arg(int(Level::Normal))->Arg(int(Level::Hard))->Iterations(1)
    ->Unit(benchmark::kSecond);

// A beginner's game: the computer at units 1 to 3, and at unit 0 a person
// who never moves the barrel and fires every turn with the same charge. Per
// world: how many of the computer's shots the person outlives (all of them,
// when the person is standing at the end), whether the person's own shot
// put it out, and whether the person won. The game has no flight limit and
// an unturned barrel may send a shell round the planet for ever: a game
// with a flight longer than any landing one is stopped there, counted as
// unfinished, its person's count as it stood.
constexpr int kStillPersonChargeFrames = 60;  // about half the full charge
constexpr int kMaxFlightFrames = 3000;        // the planner's own bound for a shot that orbits

void BM_AgainstAStillPerson(benchmark::State &state) {
    const Level level = Level(state.range(0));
    std::vector<double> survived;
    int personWins = 0, personOutBySelf = 0, unfinished = 0;
    const double loadStart = loadAverage();
    for (auto _ : state) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            makeWorld(uint64_t(seed));
            ComputerPlayer player(0xE, level, uint64_t(seed));
            int computerShots = 0, held = 0, frames = 0, flightFrames = 0;
            bool inFlight = false, personShot = false, personOut = false;
            for (; !world.quitRequested && frames < kMaxFrames && flightFrames < kMaxFlightFrames; ++frames) {
                HeldKeys keys = player.nextFrame();
                const Team &team = *world.team;
                if (team.currentUnit == 0 && !team.shotInFlight && team.units[0].health != 0) {
                    keys = HeldKeys{};
                    keys.fire = held < kStillPersonChargeFrames;
                    held = keys.fire ? held + 1 : 0;
                }
                world.leftHeld = keys.left;
                world.rightHeld = keys.right;
                world.fireHeld = keys.fire;
                runFrame();
                if (world.team->shotInFlight && !inFlight) {
                    personShot = world.team->currentUnit == 0;
                    computerShots += !personShot && !personOut;
                }
                if (!personOut && world.team->units[0].health == 0) {
                    personOut = true;
                    personOutBySelf += personShot;
                }
                inFlight = world.team->shotInFlight;
                flightFrames = inFlight ? flightFrames + 1 : 0;
            }
            unfinished += !world.quitRequested;
            personWins += !personOut && world.quitRequested;
            survived.push_back(computerShots);
            endWorld();
        }
    }
    state.counters["computer_shots_outlived_median"] = median(survived);
    double sum = 0;
    for (double s : survived) sum += s;
    state.counters["computer_shots_outlived_mean"] = sum / kSeeds;
    std::vector<double> sorted = survived;
    std::sort(sorted.begin(), sorted.end());
    state.counters["computer_shots_outlived_least"] = sorted.empty() ? 0 : sorted.front();
    state.counters["person_wins"] = personWins;
    state.counters["person_out_by_own_shot"] = personOutBySelf;
    state.counters["unfinished_games"] = unfinished;
    state.counters["load_start"] = loadStart;
    state.counters["load_end"] = loadAverage();
}
BENCHMARK(BM_AgainstAStillPerson)->Arg(int(Level::Easy))->Arg(int(Level::Normal))->Arg(int(Level::Hard))
    ->Iterations(1)->Unit(benchmark::kSecond);

// Does hard find a kill wherever flying every shot there is finds one? Asked
// at the first turn of every unit of every seed, with all four standing, and
// at every turn of a game played at normal, whose misses leave craters.
struct KillCheck {
    int cases = 0, killable = 0, hardKills = 0, hardMisses = 0;
    std::vector<double> everyMs, hardMs;

    static bool kills(const ShotPlanner &p) {
        return enemiesKilled(p.battlefield(), p.plan().predicted) > 0 &&
               !killsShooter(p.battlefield(), p.plan().predicted);
    }
    static double plan(ShotPlanner &planner, const SearchSettings &settings) {
        const double start = cpuMilliseconds();
        planner.begin(settings, 0);
        while (!planner.think(1 << 20)) {
        }
        return cpuMilliseconds() - start;
    }
    // The current unit's turn on the world as it is now.
    void check() {
        ShotPlanner every, hard;
        everyMs.push_back(plan(every, exhaustiveSearch()));
        hardMs.push_back(plan(hard, settingsFor(Level::Hard)));
        ++cases;
        killable += kills(every);
        hardKills += kills(hard);
        hardMisses += kills(every) && !kills(hard);
    }
};

void BM_HardAgainstEveryShot(benchmark::State &state) {
    KillCheck first, later;
    const double loadStart = loadAverage();
    for (auto _ : state) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            makeWorld(uint64_t(seed));
            for (int shooter = 0; shooter < world.team->unitCount; ++shooter) {
                world.team->currentUnit = shooter;
                first.check();
            }
            endWorld();

            makeWorld(uint64_t(seed));
            ComputerPlayer player(0xF, Level::Normal, uint64_t(seed));
            for (int frames = 0; !world.quitRequested && frames < kMaxFrames; ++frames) {
                const int made = player.plansMade();
                const HeldKeys keys = player.nextFrame();
                if (player.plansMade() != made && player.turnsPlanned() > 1) later.check();
                world.leftHeld = keys.left;
                world.rightHeld = keys.right;
                world.fireHeld = keys.fire;
                runFrame();
            }
            endWorld();
        }
    }
    for (const auto &[name, c] : {std::pair<const char *, const KillCheck &>{"first_", first}, {"later_", later}}) {
        const std::string prefix = name;
        state.counters[prefix + "cases"] = c.cases;
        state.counters[prefix + "kill_exists"] = c.killable;
        state.counters[prefix + "hard_kills"] = c.hardKills;
        state.counters[prefix + "hard_misses"] = c.hardMisses;
        state.counters[prefix + "every_shot_cpu_ms_median"] = median(c.everyMs);
        state.counters[prefix + "every_shot_cpu_ms_worst"] = worst(c.everyMs);
        state.counters[prefix + "hard_cpu_ms_median"] = median(c.hardMs);
        state.counters[prefix + "hard_cpu_ms_worst"] = worst(c.hardMs);
    }
    state.counters["load_start"] = loadStart;
    state.counters["load_end"] = loadAverage();
}
BENCHMARK(BM_HardAgainstEveryShot)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
