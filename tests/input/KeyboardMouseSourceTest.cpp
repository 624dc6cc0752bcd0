/*
 * Queues scripted events in the fake SDL, lets KeyboardMouseSource drain them and checks the
 * FrameInput that comes out. For each event polled, the source reads the mouse state once; key
 * events change the held keys, and the pointer's distance from x 500 goes into the runs. When the
 * runs are full, next() returns with more set, and the caller has to call it again until more is
 * clear. The long-drain test also applies each part to the world and compares the camera with a
 * read-by-read calculation.
 */
#include "input/KeyboardMouseSource.h"

#include <vector>

#include "../shell/ShellFixture.h"
#include "shell/Events.h"

namespace {

using KeyboardMouseSourceTest = ShellTest;

// Carries no position: the pointer's place is given to pushEventWithPointer and reaches the source
// through SDL_GetMouseState.
SDL_Event motion() {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    return e;
}

SDL_Event key(Uint8 type, SDLKey sym) {
    SDL_Event e = {};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    return e;
}

// The camera target as the game turns it, one read at a time.
float turned(float target, const std::vector<int> &xs, float zoom) {
    // The sum is rounded to float after every read, so adding up the distances first could end on
    // a slightly different target. At zoom 0.35 and x 503 one read adds 3 * 4.35 * 0.03, about
    // 0.39.
    for (int x : xs) target = target + double(x - 500) * (double(zoom) + 4) * 0.03f;
    return target;
}

TEST_F(KeyboardMouseSourceTest, ReadsTheMouseOncePerPolledEventAsTheGameAlwaysHas) {
    fake::pushEventWithPointer(motion(), 503, 499, 0);
    fake::pushEventWithPointer(key(SDL_KEYDOWN, SDLK_RETURN), 503, 499, 0);
    fake::pushEventWithPointer(motion(), 490, 510, SDL_BUTTON_LMASK);
    // The arguments are the left, right and fire keys already held when the source starts.
    KeyboardMouseSource source(false, true, false);
    FrameInput input;
    ASSERT_TRUE(source.next(input));
    // Three events give three mouse reads but four polls; the last poll finds the queue empty and
    // no read follows it.
    EXPECT_EQ(fake::describeAll(fake::calls()),
              (std::vector<std::string>{"SDL_PollEvent()", "SDL_GetMouseState()", "SDL_PollEvent()",
                                        "SDL_GetMouseState()", "SDL_PollEvent()", "SDL_GetMouseState()",
                                        "SDL_PollEvent()"}));
    EXPECT_FALSE(input.left);
    EXPECT_TRUE(input.right);  // held from before, no event changed it
    EXPECT_TRUE(input.fire);
    EXPECT_FALSE(input.quit);
    EXPECT_FALSE(input.more);
    ASSERT_EQ(input.runCount, 2);
    // The motion and the key press both saw x 503, so 503 - 500 = 3 is counted twice; 490 then
    // gives -10 in a second run.
    EXPECT_EQ(input.runs[0].dx, 3);
    EXPECT_EQ(input.runs[0].count, 2);
    EXPECT_EQ(input.runs[1].dx, -10);
    EXPECT_EQ(input.runs[1].buttons, SDL_BUTTON_LMASK);
    EXPECT_EQ(input.lastReadY, 510);
}

TEST_F(KeyboardMouseSourceTest, PressAndReleaseInOneDrainLeaveTheKeyUpAndQuitDrainsTheRest) {
    fake::pushKey(SDL_KEYDOWN, SDLK_LEFT);
    fake::pushKey(SDL_KEYUP, SDLK_LEFT);
    fake::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    fake::pushKey(SDL_KEYUP, SDLK_ESCAPE);
    // Pressed after Escape, yet it must still count: quitting does not cut the drain short, and
    // releasing Escape does not take the quit back.
    fake::pushKey(SDL_KEYDOWN, SDLK_RIGHT);
    KeyboardMouseSource source(false, false, false);
    FrameInput input;
    ASSERT_TRUE(source.next(input));
    EXPECT_FALSE(input.left);
    EXPECT_TRUE(input.right);
    EXPECT_TRUE(input.quit);
    EXPECT_EQ(fake::pendingEvents(), 0u);
    EXPECT_EQ(mouseReadCount(input), 5);
}

TEST_F(KeyboardMouseSourceTest, AnEmptyQueueGivesTheHeldKeysAndNoRead) {
    KeyboardMouseSource source(true, false, true);
    FrameInput input;
    ASSERT_TRUE(source.next(input));
    EXPECT_TRUE(input.left);
    EXPECT_TRUE(input.fire);
    EXPECT_EQ(input.runCount, 0);
    // The single call is the poll that finds nothing, so the mouse is not read at all.
    EXPECT_EQ(fake::calls().size(), 1u);
}

// A drain with more distinct reads than one input holds comes in parts, and
// applying them turns the camera exactly as handling the events one by one.
TEST_F(KeyboardMouseSourceTest, ALongDrainComesInPartsAndLosesNoRead) {
    world.cameraZoom = 0.35f;
    world.cameraTarget = 2.5f;
    std::vector<int> xs;
    for (int i = 0; i < 3 * kMaxMouseRuns + 5; ++i) {
        // Offsets stay within -11 to 11. From one i to the next they shift by 37 % 23 = 14 modulo
        // 23, so neighbours are never equal and each i starts a new run, more than three full
        // lists in all.
        const int x = 500 + (i * 37) % 23 - 11;
        xs.push_back(x);
        xs.push_back(x);  // two equal reads in a row, so runs hold more than one
        fake::pushEventWithPointer(motion(), x, 500, i % 3 == 0 ? SDL_BUTTON_RMASK : 0);
        // Return is pressed once, at i == 40, and never released, so fire must still be held at
        // the end. That needs kMaxMouseRuns to be at least 12, or the loop stops before 40.
        fake::pushEventWithPointer(key(i == 40 ? SDL_KEYDOWN : SDL_KEYUP, i == 40 ? SDLK_RETURN : SDLK_a), x, 500,
                                   i % 3 == 0 ? SDL_BUTTON_RMASK : 0);
    }
    KeyboardMouseSource source;
    FrameInput input;
    int parts = 0;
    do {
        ASSERT_TRUE(source.next(input));
        // Each part is applied before next() fills the same input again.
        applyFrameInput(input);
        ++parts;
    } while (input.more);
    EXPECT_GE(parts, 3);

    // Compared exactly, not nearly: a read lost, repeated or applied out of order would show.
    EXPECT_EQ(world.cameraTarget, turned(2.5f, xs, 0.35f));
    EXPECT_EQ(world.mouseX, xs.back());
    // The last i is 3 * kMaxMouseRuns + 4, which leaves 1 when divided by 3, so no button is
    // expected.
    EXPECT_EQ(world.mouseButtons, (3 * kMaxMouseRuns + 4) % 3 == 0 ? SDL_BUTTON_RMASK : 0);
    EXPECT_EQ(world.fireHeld, 1);
    EXPECT_EQ(fake::callsNamed("SDL_GetMouseState").size(), xs.size());
    // One poll per event plus the final empty one, over all parts together: starting a new part
    // neither polls nor reads the mouse again.
    EXPECT_EQ(fake::callsNamed("SDL_PollEvent").size(), xs.size() + 1);
}

TEST_F(KeyboardMouseSourceTest, PartsCarryTheReadThatDidNotFit) {
    // Distances 0 to kMaxMouseRuns, one more than the runs can hold.
    for (int i = 0; i <= kMaxMouseRuns; ++i) fake::pushEventWithPointer(motion(), 500 + i, 500, 0);
    fake::pushKey(SDL_KEYDOWN, SDLK_LEFT);
    KeyboardMouseSource source(false, false, false);
    FrameInput first, second;
    ASSERT_TRUE(source.next(first));
    EXPECT_TRUE(first.more);
    EXPECT_EQ(first.runCount, kMaxMouseRuns);
    EXPECT_EQ(first.runs[kMaxMouseRuns - 1].dx, kMaxMouseRuns - 1);
    ASSERT_TRUE(source.next(second));
    EXPECT_FALSE(second.more);
    ASSERT_EQ(second.runCount, 1);
    // This read had already been taken from the queue when the first part was full, so it has to
    // open the second.
    EXPECT_EQ(second.runs[0].dx, kMaxMouseRuns);
    EXPECT_EQ(second.runs[0].count, 2);  // the pointer stayed put for the key event
    EXPECT_TRUE(second.left);
}

}  // namespace
