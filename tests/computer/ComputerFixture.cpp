/*
 * Sets up and clears the global world for the computer's tests, and splits each frame into asking
 * for keys and running with them, so that a test can look at the decision in between.
 */
#include "ComputerFixture.h"

#include "shell/Frame.h"
#include "sound/SoundBank.h"

// Ending the old world resets the fake platform, so recordCalls must be set after it; the final
// clear drops the calls made during setup.
void ComputerTest::makeWorld(uint64_t seed, bool recordCalls) {
    endWorld();
    fake::config().recordCalls = recordCalls;
    loadSoundBank();
    seedRandom(gameRandom, seed);
    generateWorld();
    fake::clearCalls();
}

void ComputerTest::endWorld() {
    if (world.team) freeWorld();
    world = World();
    fake::reset();
}

void playFrame(const HeldKeys &keys) {
    world.leftHeld = keys.left;
    world.rightHeld = keys.right;
    world.fireHeld = keys.fire;
    runFrame();
}

char keyLetter(const HeldKeys &keys) {
    const int held = keys.left + keys.right + keys.fire;
    if (held > 1) return '?';
    return keys.left ? 'L' : keys.right ? 'R' : keys.fire ? 'F' : '.';
}

ComputerGame::ComputerGame(uint64_t seed, Level level, uint32_t units, int stepsPerFrame)
    : player(units, level, seed, stepsPerFrame) {}

void ComputerGame::askKeys() {
    const int madeBefore = player.plansMade();
    keys = player.nextFrame();
    planMade = player.plansMade() != madeBefore;
    // Charge left from earlier frames with the key now up means release; this must be read before
    // the frame runs.
    fires = !keys.fire && world.shotPower != 0;
}

void ComputerGame::runAskedFrame() {
    playFrame(keys);
    ++frames;
    if (fires) ++shots;
}

// Bit i stands for unit i: units 0 and 2 alive give 5.
uint32_t livingMask() {
    uint32_t mask = 0;
    for (int i = 0; i < world.team->unitCount; ++i)
        if (world.team->units[i].health != 0) mask |= 1u << i;
    return mask;
}
