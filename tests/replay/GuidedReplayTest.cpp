// A guided match recorded on the stand-in and checked again: its steps (the
// frame with the camera and the flight limit, one drain, the match) replay
// bit for bit, through the end of a round and into the next world, which
// the replay makes from the first seed + 1, and through a shell dropped by
// the flight limit. Whether a step is drawn changes nothing.

#include <functional>

#include "FakePlatform.h"
#include "KeptGames.h"
#include "ReplayFiles.h"
#include "StandInGame.h"
#include "app/ReplayRun.h"
#include "combat/Team.h"
#include "guided/GuidedPlay.h"
#include "replay/ReplayReader.h"
#include "shell/World.h"

namespace {

constexpr int kRounds = 2;
constexpr int kMaxSteps = 4000;
constexpr int kStepsIntoTheNextRound = 60;

using DrawnStep = std::function<bool(int step)>;

void push(Uint8 type, SDLKey key) { fake::pushEventWithPointer(fake::keyEvent(type, key), 500, 500, 0); }

struct MatchTrace {
    GameTrace steps;
    int roundsPlayed = 0;
    uint64_t lastSeed = 0;
    int flightLimitStep = -1;  // the step whose shell the flight limit dropped
    int unitAfterTheLimit = -1;
};

// Each step drawn or not as `drawn` says, and the match noted after it.
StepHooks matchHooks(MatchTrace &trace, const DrawnStep &drawn) {
    StepHooks hooks;
    hooks.drawn = drawn;
    hooks.after = [&trace](const StandInGame &game, int step) {
        const GuidedPlay &guided = game.guided;
        trace.roundsPlayed = guided.match.roundsPlayed;
        trace.lastSeed = guided.match.seed;
        if (trace.flightLimitStep < 0 && guided.flightLimit.noticeSteps > 0) {
            trace.flightLimitStep = step;
            trace.unitAfterTheLimit = world.team->currentUnit;
        }
    };
    return hooks;
}

// Seed 6's first shot, the barrel turned Right for 30 steps and fully
// charged, flies out of reach: after its 2200th move the flight limit drops
// it and the turn passes. The player leaves a while into the next turn.
constexpr int kLongFlightEscape = 2600;
ScriptedGame longFlightGame() {
    return ScriptedGame{"long_flight",
                        kReplaySeed,
                        {keyAt(0, SDL_KEYDOWN, SDLK_RIGHT), keyAt(30, SDL_KEYUP, SDLK_RIGHT),
                         keyAt(30, SDL_KEYDOWN, SDLK_RETURN), keyAt(142, SDL_KEYUP, SDLK_RETURN),
                         keyAt(kLongFlightEscape, SDL_KEYDOWN, SDLK_ESCAPE)},
                        true};
}

// A script played guided, recorded. Should its round end, Return starts
// the next, and a while into that one the player leaves (Escape).
MatchTrace playGuidedMatch(ScriptedGame game, const char *recordPath, const DrawnStep &drawn) {
    game.guided = true;
    game.rounds = kRounds;
    MatchTrace trace;
    StepHooks hooks = matchHooks(trace, drawn);
    int returnAt = -1, escapeAt = -1;
    hooks.before = [&](const StandInGame &played, int step) {
        const GuidedPlay &guided = played.guided;
        if (returnAt < 0 && guided.match.phase == MatchPhase::Result) {
            returnAt = step;
            push(SDL_KEYDOWN, SDLK_RETURN);
        }
        if (returnAt >= 0 && step == returnAt + 1) push(SDL_KEYUP, SDLK_RETURN);
        if (escapeAt < 0 && guided.match.roundsPlayed == 1 && guided.match.phase == MatchPhase::Playing) {
            escapeAt = step + kStepsIntoTheNextRound;
        }
        if (step == escapeAt) push(SDL_KEYDOWN, SDLK_ESCAPE);
    };
    trace.steps = playScriptedGame(game, recordPath, kMaxSteps, hooks);
    return trace;
}

// The recording's steps again, through the replay source: the same step,
// its one drain taken from the file.
MatchTrace replayGuidedMatch(const std::string &path, const DrawnStep &drawn) {
    MatchTrace trace;
    trace.steps = replayTrace(path.c_str(), nullptr, matchHooks(trace, drawn));
    return trace;
}

// The recording verifies: the same number of steps, ending on the same world.
void expectVerifies(const std::string &path, const std::string &recorded, const MatchTrace &played) {
    fake::config().recordCalls = false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = verifyReplay(path.c_str());
    const std::string verified = testing::internal::GetCapturedStdout();
    const std::string problems = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, kReplayMatches) << problems;
    // "frames N hash H": the same number of steps, ending on the same world.
    EXPECT_EQ(verified, recorded);
    EXPECT_EQ(verified.rfind("frames " + std::to_string(played.steps.frames()) + " ", 0), 0u) << verified;
}

// The recording replayed with every step drawn, none, and one in four: the
// same world and view after every step.
void expectReplaysAsPlayed(const std::string &path, const MatchTrace &played) {
    ReplayReader reader;
    ReplayHeader header;
    ASSERT_TRUE(reader.openFile(path.c_str()) && reader.readHeader(header));
    EXPECT_TRUE(header.guided);
    EXPECT_EQ(header.rounds, kRounds);
    const DrawnStep patterns[] = {[](int) { return true; }, [](int) { return false; },
                                  [](int step) { return step % 4 == 3; }};
    for (const DrawnStep &drawn : patterns) {
        const MatchTrace replayed = replayGuidedMatch(path, drawn);
        ASSERT_EQ(replayed.steps.frames(), played.steps.frames());
        for (int i = 0; i < played.steps.frames(); ++i) {
            ASSERT_EQ(replayed.steps.world[size_t(i)], played.steps.world[size_t(i)]) << "step " << i;
            ASSERT_EQ(replayed.steps.view[size_t(i)], played.steps.view[size_t(i)]) << "step " << i;
        }
        EXPECT_EQ(replayed.lastSeed, played.lastSeed);
        EXPECT_EQ(replayed.flightLimitStep, played.flightLimitStep);
    }
}

TEST(GuidedReplayTest, AGuidedMatchVerifiesIntoItsNextRound) {
    const std::string path = scratchPath("guided_match");
    testing::internal::CaptureStdout();
    const MatchTrace played = playGuidedMatch(wholeGame(), path.c_str(), [](int step) { return step % 7 == 0; });
    const std::string recorded = testing::internal::GetCapturedStdout();
    ASSERT_EQ(played.roundsPlayed, 1) << "the scripted game did not end its round";
    ASSERT_EQ(played.lastSeed, kReplaySeed + 1) << "the next round did not start";
    expectVerifies(path, recorded, played);
    std::remove(path.c_str());
}

TEST(GuidedReplayTest, StepsTakenWithoutDrawingReplayAsDrawnOnes) {
    const std::string path = scratchPath("guided_drawn");
    testing::internal::CaptureStdout();
    const MatchTrace played = playGuidedMatch(wholeGame(), path.c_str(), [](int) { return true; });
    testing::internal::GetCapturedStdout();
    expectReplaysAsPlayed(path, played);
    std::remove(path.c_str());
}

TEST(GuidedReplayTest, AShellDroppedByTheFlightLimitReplays) {
    const std::string path = scratchPath("guided_long_flight");
    testing::internal::CaptureStdout();
    const MatchTrace played = playGuidedMatch(longFlightGame(), path.c_str(), [](int step) { return step % 5 == 0; });
    const std::string recorded = testing::internal::GetCapturedStdout();
    // Let go in step 142's drain, fired by step 143's controls, it moves from
    // step 144 on: its 2200th move is step 2343's.
    ASSERT_EQ(played.flightLimitStep, 2343) << "the flight limit did not drop the shell";
    EXPECT_EQ(played.unitAfterTheLimit, 1);
    EXPECT_EQ(played.steps.frames(), kLongFlightEscape + 1);
    expectVerifies(path, recorded, played);
    expectReplaysAsPlayed(path, played);
    std::remove(path.c_str());
}

}  // namespace
