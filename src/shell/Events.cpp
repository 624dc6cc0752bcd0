#include "shell/Events.h"

#include "computer/ComputerSource.h"
#include "input/KeyboardMouseSource.h"
#include "shell/ExtraEvents.h"
#include "shell/Pause.h"
#include "shell/PointerCentre.h"
#include "shell/World.h"

void (*inputListener)(const FrameInput &input) = nullptr;
ComputerPlayer *computerAtKeys = nullptr;

void applyFrameInput(const FrameInput &input) {
    if (input.quit) world.quitRequested = 1;

    // Every read turns the camera; the pointer's distance from the centre
    // counts for more when the view is farther out.
    for (int i = 0; i < input.runCount; ++i) {
        const MouseReads &reads = input.runs[i];
        for (int n = 0; n < reads.count; ++n) {
            world.mouseButtons = reads.buttons;
            world.mouseX = pointerCentre.x + reads.dx;
            world.cameraTarget = world.cameraTarget +
                                 double(world.mouseX - pointerCentre.x) * (double(world.cameraZoom) + 4) * 0.03f;
        }
    }
    if (input.runCount > 0) world.mouseY = input.lastReadY;

    world.leftHeld = input.left;
    world.rightHeld = input.right;
    world.fireHeld = input.fire;
}

bool takeInput(InputSource &source) {
    FrameInput input;
    do {
        if (!source.next(input)) return false;
        if (inputListener) inputListener(input);
        applyFrameInput(input);
    } while (input.more);
    return true;
}

void drainEvents() {
    bool left = world.leftHeld, right = world.rightHeld, fire = world.fireHeld;
    takeKeysHeldAfterPause(left, right, fire);  // what changed while paused came as no events
    KeyboardMouseSource keyboard(left, right, fire, takeExtraEvent);
    if (computerAtKeys) {
        ComputerSource withComputer(keyboard, *computerAtKeys);
        takeInput(withComputer);
    } else {
        takeInput(keyboard);
    }
}
