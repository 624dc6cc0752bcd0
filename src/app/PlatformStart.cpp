#include "app/PlatformStart.h"

#include <SDL.h>

#include <cstring>

#include "app/Display.h"
#include "app/Letterbox.h"
#include "options/Options.h"
#include "shell/Platform.h"

namespace {

// The sizes a window and full screen will have. A window goes full screen at
// the desktop's size, which SDL tells only before the first mode is set.
void prepareDisplay(Display &display, const Options &options, int bitsPerPixel) {
    display.bitsPerPixel = bitsPerPixel;
    display.window = options.window;
    display.width = display.windowWidth = options.width;
    display.height = display.windowHeight = options.height;
    display.fullWidth = options.width;
    display.fullHeight = options.height;
    if (!options.window) return;  // full screen keeps the asked size, which a window shares
    const SDL_VideoInfo *desktop = SDL_GetVideoInfo();
    if (desktop && desktop->current_w > 0 && desktop->current_h > 0) {
        display.fullWidth = desktop->current_w;
        display.fullHeight = desktop->current_h;
    }
}

// Any start but the game's own keeps the classic picture's shape inside its
// letterboxed viewport.
void fitLetterboxedPicture(Display &display) {
    display.fitPicture();
    setFixedGlState();
    setProjection(kPictureWidth, kPictureHeight);
}

}  // namespace

std::string sizeBeyondScreen(const Options &options) {
    if (options.classic || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "";
    // A driver that shows nothing has no screen to measure: the start says so itself.
    char driver[32] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver) || std::strcmp(driver, "offscreen") == 0 ||
        std::strcmp(driver, "dummy") == 0)
        return "";
    // The desktop's size, which SDL tells only before the first mode is set.
    const SDL_VideoInfo *desktop = SDL_GetVideoInfo();
    if (!desktop || desktop->current_w <= 0 || desktop->current_h <= 0) return "";
    if (options.width <= desktop->current_w && options.height <= desktop->current_h) return "";
    return "--size " + std::to_string(options.width) + "x" + std::to_string(options.height) +
           " is larger than the screen, " + std::to_string(desktop->current_w) + "x" +
           std::to_string(desktop->current_h);
}

bool startPlatform(const Options &options, Display &display) {
    PlatformChoices choices;
    choices.width = options.width;
    choices.height = options.height;
    choices.sound = options.sound;
    choices.music = options.music;
    choices.musicLevel = mixerLevel(options.musicVolume);
    if (options.effectsVolume != Options().effectsVolume) choices.effectsLevel = mixerLevel(options.effectsVolume);
    choices.videoFlags = videoModeFlags(options.window);
    if (!options.classic) {
        const int bitsPerPixel = choices.bitsPerPixel;
        choices.beforeMode = [&display, &options, bitsPerPixel] { prepareDisplay(display, options, bitsPerPixel); };
        choices.fitPicture = [&display] { fitLetterboxedPicture(display); };
    }
    return initPlatform(choices);
}
