#include "shell/Events.h"

#include "input/KeyboardMouseSource.h"
#include "shell/World.h"

void applyFrameInput(const FrameInput &input) {
    if (input.quit) world.quitRequested = 1;

    // Every read turns the camera; the pointer's distance from the centre
    // counts for more when the view is farther out.
    for (int i = 0; i < input.runCount; ++i) {
        const MouseReads &reads = input.runs[i];
        for (int n = 0; n < reads.count; ++n) {
            world.mouseButtons = reads.buttons;
            world.mouseX = kPointerCentre + reads.dx;  // as the game's own recentring point measures it
            world.cameraTarget = world.cameraTarget +
                                 double(world.mouseX - kPointerCentre) * (double(world.cameraZoom) + 4) * 0.03f;
        }
    }
    if (input.runCount > 0) world.mouseY = input.lastReadY;

    world.leftHeld = input.left;
    world.rightHeld = input.right;
    world.fireHeld = input.fire;
}

void drainEvents() {
    KeyboardMouseSource keyboard(world.leftHeld, world.rightHeld, world.fireHeld);
    FrameInput input;
    do {
        keyboard.next(input);
        applyFrameInput(input);
    } while (input.more);
}
