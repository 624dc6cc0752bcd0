#include "shell/Events.h"

#include "shell/ExtraEvents.h"
#include "shell/PointerCentre.h"
#include "shell/World.h"

namespace {

void setKey(SDLKey key, int held) {
    switch (key) {
        case SDLK_LEFT: world.leftHeld = held; break;
        case SDLK_RIGHT: world.rightHeld = held; break;
        case SDLK_RETURN: world.fireHeld = held; break;
        default: break;
    }
}

}  // namespace

void handleEvent(const SDL_Event &event) {
    if (event.type == SDL_QUIT) world.quitRequested = 1;

    // Every event reads the mouse; the pointer's distance from the centre
    // turns the camera, faster when the view is farther out.
    world.mouseButtons = SDL_GetMouseState(&world.mouseX, &world.mouseY);
    world.cameraTarget = world.cameraTarget +
                         double(world.mouseX - pointerCentre.x) * (double(world.cameraZoom) + 4) * 0.03f;

    if (event.type == SDL_KEYDOWN) {
        if (event.key.keysym.sym == SDLK_ESCAPE) world.quitRequested = 1;
        setKey(event.key.keysym.sym, 1);
    } else if (event.type == SDL_KEYUP) {
        setKey(event.key.keysym.sym, 0);
    }
}

void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!takeExtraEvent(event)) handleEvent(event);
}
