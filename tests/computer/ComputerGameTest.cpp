#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "ComputerFixture.h"
#include "replay/WorldHash.h"
#include "computer/ScratchWorld.h"
#include "computer/ShotPlanner.h"

namespace {

constexpr int kMaxShots = 60;         // a game that goes on longer is stuck
constexpr int kMaxFrames = 400000;

// What the planner said a shot would do, taken at the frame that fires it,
// checked against the frames that follow.
class ShotWatch {
public:
    void start(ComputerPlayer &player) {
        const Team &team = *world.team;
        const Unit &unit = team.units[team.currentUnit];
        plan_ = player.planner().plan();
        // The keys have put the barrel and the charge where the plan has them.
        EXPECT_EQ(unit.aimAngle, plan_.aim);
        EXPECT_EQ(world.shotPower, plan_.power);

        // Step by step, on a scratch world of the test's own.
        ScratchWorld scratch;
        scratch.capture();
        {
            ScratchScope scope(scratch);
            Shell shell{};
            launchShell(shell, unit.x, unit.y, plan_.aim, plan_.power);
            path_.clear();
            for (int result = kShellFlying; result == kShellFlying && int(path_.size()) < kMaxFlightSteps;) {
                result = scratch.step(shell);
                path_.push_back({shell.x, shell.y});
            }
        }
        const ScratchWorld &after = player.planner().playPlanOnScratch();
        rocks_.assign(after.rocks(), after.rocks() + after.rockCount());
        trees_.assign(after.trees(), after.trees() + after.treeCount());
        alive_ = livingMask();
        frames_ = 0;
        watching_ = true;
    }

    // After each frame from the one that fired: every step where the planner
    // had it, and the end as it said.
    void afterFrame() {
        if (!watching_) return;
        const Team &team = *world.team;
        if (frames_ == 0) {
            EXPECT_TRUE(team.shell) << "the release fired no shot";
            ++frames_;
            return;
        }
        const int step = frames_++;
        if (team.shell) {
            ASSERT_LE(step, int(path_.size()));
            EXPECT_EQ(team.shell->x, path_[size_t(step - 1)].first) << "step " << step;
            EXPECT_EQ(team.shell->y, path_[size_t(step - 1)].second) << "step " << step;
            return;
        }
        watching_ = false;
        const ShotOutcome &p = plan_.predicted;
        EXPECT_EQ(step, p.steps);
        EXPECT_EQ(livingMask(), alive_ & ~p.killed);
        EXPECT_EQ(std::memcmp(world.rockTriangles, rocks_.data(), rocks_.size() * sizeof(ColorTriangle)), 0);
        EXPECT_EQ(std::memcmp(world.treeTriangles, trees_.data(), trees_.size() * sizeof(ColorTriangle)), 0);
        if (team.explosion) {
            EXPECT_EQ(p.result, kShellHitRock);
            EXPECT_EQ(team.explosion->x, p.x);
            EXPECT_EQ(team.explosion->y, p.y);
        } else {
            EXPECT_EQ(p.result, kShellSank);
        }
    }

private:
    Plan plan_;
    std::vector<std::pair<float, float>> path_;
    std::vector<ColorTriangle> rocks_, trees_;
    uint32_t alive_ = 0;
    int frames_ = 0;
    bool watching_ = false;
};

class ComputerGameTest : public ComputerTest, public ::testing::WithParamInterface<std::tuple<uint64_t, Level>> {};

// The computer at every unit's keys, to the end of the game. Every shot plays
// out in the real frame loop as the planner said it would, to the last bit;
// Return is never released while a shot is under way, nor held; a shot that
// kills its shooter is played only when every shot there is does; and the
// game ends.
TEST_P(ComputerGameTest, EveryShotAsPlannedToTheEnd) {
    const uint64_t seed = std::get<0>(GetParam());
    makeWorld(seed);
    ComputerGame game(seed, std::get<1>(GetParam()));
    ShotWatch watch;
    while (!game.over() && game.frames < kMaxFrames && game.shots <= kMaxShots) {
        game.askKeys();
        ASSERT_NE(keyLetter(game.keys), '?');
        ASSERT_FALSE(world.team->shotInFlight && game.keys.fire) << "Return held while a shot is under way";

        if (game.planMade && killsShooter(game.player.planner().battlefield(), game.player.planner().plan().predicted)) {
            ShotPlanner every;
            every.begin(exhaustiveSearch(), 0);
            while (!every.think(1 << 20)) {
            }
            EXPECT_TRUE(killsShooter(every.battlefield(), every.plan().predicted)) << "a safer shot was there";
        }
        if (game.fires) {
            ASSERT_EQ(world.team->shotInFlight, 0) << "a release that would be refused";
            watch.start(game.player);
        }
        game.runAskedFrame();
        watch.afterFrame();
    }
    EXPECT_TRUE(game.over()) << game.shots << " shots in " << game.frames << " frames";
    EXPECT_LT(world.team->livingUnits(), 2);
    EXPECT_GE(game.shots, 1);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndLevels, ComputerGameTest,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(Level::Easy, Level::Normal, Level::Hard)));

struct SameGameCase {
    Level level;
    int frames;     // the game's length, to its end
    uint64_t hash;  // the world at its end, the same in every build and with every compiler
};

class SameGameTest : public ComputerTest, public ::testing::WithParamInterface<SameGameCase> {};

// A world and a level give one game: the same frames and the same world at
// the end, run after run and build after build (GCC, clang, sanitizers).
TEST_P(SameGameTest, SameSeedAndLevelPlayTheSameGame) {
    for (int run = 0; run < 2; ++run) {
        makeWorld(4);
        ComputerGame game(4, GetParam().level);
        while (!game.over() && game.frames < kMaxFrames) {
            game.askKeys();
            game.runAskedFrame();
        }
        EXPECT_EQ(game.frames, GetParam().frames) << "run " << run;
        EXPECT_EQ(hashWorld(), GetParam().hash) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SameGameTest,
                         ::testing::Values(SameGameCase{Level::Easy, 8456, 0x5d665f44d7d366cfull},
                                           SameGameCase{Level::Normal, 4743, 0x150c7ea8f9de9cdeull},
                                           SameGameCase{Level::Hard, 2060, 0x49a740a5c224c7c4ull}));

// The computer holds nothing while a unit it does not play has the turn; once
// one of its own has it, it thinks with nothing held, then turns, charges and fires.
TEST_F(ComputerTest, PlaysOnlyItsOwnUnits) {
    makeWorld(2);
    ComputerGame game(2, Level::Hard, 1u << 1);
    for (int i = 0; i < 200; ++i) {
        game.askKeys();
        ASSERT_EQ(keyLetter(game.keys), '.');
        ASSERT_FALSE(game.player.thinking());
        game.runAskedFrame();
    }
    world.team->currentUnit = 1;
    std::string keys;
    while (game.shots == 0 && game.frames < 2000) {
        game.askKeys();
        keys += keyLetter(game.keys);
        game.runAskedFrame();
    }
    ASSERT_EQ(game.shots, 1);
    const Plan &plan = game.player.planner().plan();
    const std::string turn(size_t(std::abs(plan.turnFrames)), plan.turnFrames < 0 ? 'L' : 'R');
    const std::string played = turn + std::string(kPauseFrames, '.') + std::string(size_t(plan.chargeFrames), 'F') + ".";
    ASSERT_GE(keys.size(), played.size() + kWaitFrames);
    EXPECT_EQ(keys.substr(keys.size() - played.size()), played);
    EXPECT_EQ(keys.find_first_not_of('.'), keys.size() - played.size() + (plan.turnFrames == 0 ? kPauseFrames : 0));
}

}  // namespace
