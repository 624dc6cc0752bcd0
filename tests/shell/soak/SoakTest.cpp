// The game's own loop, game after game, on the recording stand-in, fed seeded
// random input: arrows and Return pressed and released in any order, Return
// mashed while shots fly and blasts run, mouse motion and both buttons, a
// track ending now and then. Each game is played to its end, shut down, and a
// fresh world made; one game is ended by closing the window when only two units
// are left, and one whose shell will not come down is closed too. Built with AddressSanitizer and UndefinedBehaviorSanitizer, and
// after every frame the world is checked for what must always hold.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "combat/Team.h"
#include "StandInGame.h"
#include "app/Shutdown.h"
#include "shell/Platform.h"
#include "shell/World.h"
#include "sound/Music.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"

namespace {

constexpr int kGames = 5;
constexpr uint64_t kFirstWorldSeed = 1;  // game n plays this seed's world plus n
// A charge near full can put the shell in an orbit that never meets the
// crust, and then the turn never ends; a player closes the window then.
constexpr int kLongestFlight = 2000;  // frames
constexpr int kClosedGame = 3;          // the one ended by a window close near its end
constexpr int kMaxFramesPerGame = 6000;  // far beyond any game these seeds play
constexpr int kPointerCentre = 500;     // where runFrame warps the pointer
constexpr int kMaxMotion = 40;          // pixels of one mouse move, either way
constexpr int kMaxActionGap = 8;        // frames between input actions, at most
constexpr int kMaxChargeFrames = 120;   // Return held this long at most; the charge caps at 110
constexpr unsigned kTrackEndOneIn = 400;  // frames; the mixer's hook fires about this often

// The sizes every generated world has.
constexpr int kTreeTriangles = 600;
constexpr int kStars = 150;
constexpr int kClouds = 600;
constexpr int kRimVertices = 200;
constexpr int kUnits = 4;
constexpr float kMaxShotPower = 0.11f;
constexpr float kMaxZoom = 1.5707964f;
constexpr float kRimLowest = 0.83f, kRimHighest = 0.86f;
constexpr float kExplosionLastT = 5.05f;  // t after the blast's last frame, and a hair

// Seeded input of the kinds a player makes, pushed into the stand-in's queue.
class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : random_(seed) {}

    // Called once a step, before it runs. A charge runs
    // the length drawn for it; other Return presses come between charges.
    void act(int frame) {
        if (keyDown_[2] && frame >= releaseReturnAt_) toggle(SDLK_RETURN);
        if (frame < nextAction_) return;
        nextAction_ = frame + below(kMaxActionGap + 1);
        switch (below(10)) {
            case 0: toggle(SDLK_LEFT); break;
            case 1: toggle(SDLK_RIGHT); break;
            case 2: {  // both arrows at once
                const Uint8 type = below(2) ? SDL_KEYDOWN : SDL_KEYUP;
                fake::pushKey(type, SDLK_LEFT);
                fake::pushKey(type, SDLK_RIGHT);
                break;
            }
            case 3: {  // a release with no press before it, or a press while down
                // One draw at a time: as call arguments their order would be the compiler's choice.
                const bool returnKey = below(2) && !keyDown_[2];
                const Uint8 type = below(2) ? SDL_KEYDOWN : SDL_KEYUP;
                fake::pushKey(type, returnKey ? SDLK_RETURN : SDLK_LEFT);
                break;
            }
            case 4:
            case 5:  // a charge of any length, past the cap at times
                if (!keyDown_[2]) {
                    toggle(SDLK_RETURN);
                    releaseReturnAt_ = frame + below(kMaxChargeFrames + 1);
                }
                break;
            case 6:  // Return mashed, mostly while a shot or a blast is under way
                if (!keyDown_[2] && (world.team->shotInFlight || below(3) == 0))
                    for (int i = below(6) + 1; i > 0; --i) {
                        fake::pushKey(SDL_KEYDOWN, SDLK_RETURN);
                        fake::pushKey(SDL_KEYUP, SDLK_RETURN);
                    }
                break;
            case 7: moveMouse(); break;
            case 8: toggleButton(SDL_BUTTON_LEFT); break;
            case 9: toggleButton(SDL_BUTTON_RIGHT); break;
        }
        if (random_() % kTrackEndOneIn == 0) fake::finishMusic();
    }

private:
    int below(int n) { return int(random_() % uint32_t(n)); }

    void toggle(SDLKey key) {
        bool &down = keyDown_[key == SDLK_LEFT ? 0 : key == SDLK_RIGHT ? 1 : 2];
        down = !down;
        fake::pushKey(down ? SDL_KEYDOWN : SDL_KEYUP, key);
    }

    // The pointer moves away from the centre it was warped to; every event
    // reads it there until the next frame warps it back.
    void moveMouse() {
        fake::config().mouseX = kPointerCentre + below(2 * kMaxMotion + 1) - kMaxMotion;
        fake::config().mouseY = kPointerCentre + below(2 * kMaxMotion + 1) - kMaxMotion;
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.type = SDL_MOUSEMOTION;
        fake::pushEvent(event);
    }

    void toggleButton(Uint8 button) {
        Uint8 &buttons = fake::config().mouseButtons;
        buttons ^= SDL_BUTTON(button);
        SDL_Event event = {};
        event.type = (buttons & SDL_BUTTON(button)) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.type = event.type;
        event.button.button = button;
        fake::pushEvent(event);
    }

    std::mt19937 random_;  // its raw output is the same everywhere
    int nextAction_ = 0;
    int releaseReturnAt_ = 0;
    bool keyDown_[3] = {};
};

int livingUnits() {
    int n = 0;
    for (int i = 0; i < world.team->unitCount; ++i) n += world.team->units[i].health != 0;
    return n;
}

bool finite(float v) { return std::isfinite(v); }

// What a game keeps from its start to its end.
struct Fixed {
    int rockTriangles;
    std::vector<float> unitPlaces;
};

Fixed fixedAtStart() {
    Fixed f{world.rockTriangleCount, {}};
    for (int i = 0; i < world.team->unitCount; ++i) {
        f.unitPlaces.push_back(world.team->units[i].x);
        f.unitPlaces.push_back(world.team->units[i].y);
    }
    return f;
}

// The first thing found that must not happen, or "" when all holds.
std::string brokenRule(const Fixed &fixed) {
    if (world.rockTriangleCount != fixed.rockTriangles || world.treeTriangleCount != kTreeTriangles ||
        world.starCount != kStars || world.cloudCount != kClouds || world.rimVertexCount != kRimVertices)
        return "a world array changed its size";

    const Team &team = *world.team;
    if (team.unitCount != kUnits) return "unit count " + std::to_string(team.unitCount);
    if (team.currentUnit < 0 || team.currentUnit >= team.unitCount)
        return "current unit " + std::to_string(team.currentUnit);
    for (int i = 0; i < team.unitCount; ++i) {
        const Unit &u = team.units[i];
        if (u.health != 0 && u.health != 100) return "unit health " + std::to_string(u.health);
        if (u.x != fixed.unitPlaces[2 * i] || u.y != fixed.unitPlaces[2 * i + 1]) return "a unit moved";
        if (!finite(u.aimAngle)) return "a barrel angle is not finite";
    }
    if (team.shotInFlight != (team.shell || team.explosion)) return "shotInFlight disagrees with the shell and blast";
    if (team.shell && team.explosion) return "a shell and a blast at once";
    if (team.shell) {
        const Shell &s = *team.shell;
        if (!finite(s.x) || !finite(s.y) || !finite(s.vx) || !finite(s.vy)) return "the shell is not finite";
    }
    if (team.explosion && !(team.explosion->t >= 0 && team.explosion->t <= kExplosionLastT))
        return "blast clock out of range";

    // Between shots the game runs only while two units live, and the turn is with one of them.
    if (!world.quitRequested && !team.shotInFlight) {
        if (livingUnits() < 2) return "the game goes on with fewer than two units";
        if (team.units[team.currentUnit].health == 0) return "the turn is with a dead unit";
    }

    if (!(world.shotPower >= 0 && world.shotPower <= kMaxShotPower)) return "shot power out of range";
    if (!(world.cameraZoom >= -kMaxZoom && world.cameraZoom <= kMaxZoom)) return "zoom out of range";
    if (!finite(world.cameraAngle) || !finite(world.cameraSpin) || !finite(world.cameraTarget))
        return "the camera is not finite";
    for (int i = 0; i < world.rimVertexCount; ++i) {
        const float r = world.rimVertices[i].radius;
        if (!(r >= kRimLowest && r <= kRimHighest)) return "the ocean rim left its band";
    }
    for (int i = 0; i < world.cloudCount; ++i)
        if (!finite(world.clouds[i].centre.x) || !finite(world.clouds[i].centre.y)) return "a cloud is not finite";
    if (!world.music) return "no track loaded";
    return "";
}

struct GameResult {
    int frames = 0;
    bool closed = false;  // ended by the window close, not by the last blast
    bool orbit = false;   // closed because the shell would not come down
    std::string broken;   // the first rule broken, with its frame
};

// One game, from platform start to shutdown, as main runs it.
GameResult playGame(int game) {
    fake::reset();
    fake::config().recordCalls = false;
    world = World();
    musicTrackEnded = false;
    musicRotationStopped = false;

    GameResult result;
    if (!initPlatform(1280, 1024, 32)) {
        result.broken = "the platform did not start";
        return result;
    }
    StandInGame played(GameSetup{kFirstWorldSeed + uint64_t(game)});
    const Fixed fixed = fixedAtStart();
    RandomPlayer player(uint32_t(game) * 7919u + 1);
    int flightFrames = 0;

    // The player acts on the world as the last step left it; its events are
    // in the queue when the next step drains it.
    for (bool on = true; on && result.frames < kMaxFramesPerGame && result.broken.empty();) {
        fake::config().mouseX = fake::config().mouseY = kPointerCentre;
        player.act(result.frames);
        if (game == kClosedGame && !world.quitRequested && livingUnits() == 2 && !world.team->shotInFlight) {
            SDL_Event close = {};
            close.type = SDL_QUIT;
            fake::pushEvent(close);
            result.closed = true;
        }
        flightFrames = world.team->shell ? flightFrames + 1 : 0;
        if (flightFrames > kLongestFlight && !result.orbit) {
            SDL_Event close = {};
            close.type = SDL_QUIT;
            fake::pushEvent(close);
            result.orbit = true;
        }
        on = played.step();
        ++result.frames;
        const std::string broken = brokenRule(fixed);
        if (!broken.empty()) result.broken = "frame " + std::to_string(result.frames) + ": " + broken;
    }
    shutdownGame();
    world = World();
    return result;
}

TEST(Soak, GamesPlayedToTheirEndUnderRandomInputKeepEveryRule) {
    int totalFrames = 0, endedByThemselves = 0, closedNearTheEnd = 0;
    std::ostringstream games;
    for (int game = 0; game < kGames; ++game) {
        const GameResult r = playGame(game);
        ASSERT_EQ(r.broken, "") << "game " << game;
        ASSERT_LT(r.frames, kMaxFramesPerGame) << "game " << game << " never ended";
        totalFrames += r.frames;
        endedByThemselves += !r.closed && !r.orbit;
        closedNearTheEnd += r.closed && !r.orbit;
        games << " " << r.frames << (r.orbit ? " (orbit, closed)" : r.closed ? " (closed)" : "");
    }
    std::printf("%d frames over %d games:%s\n", totalFrames, kGames, games.str().c_str());
    EXPECT_GE(endedByThemselves, kGames / 2);
    EXPECT_EQ(closedNearTheEnd, 1);
}

}  // namespace
