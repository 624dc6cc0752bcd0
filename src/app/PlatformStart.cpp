#include "app/PlatformStart.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "app/Display.h"
#include "app/Letterbox.h"
#include "options/Options.h"
#include "shell/Platform.h"

namespace {

// The sizes a window and full screen will have. A window goes full screen at
// the desktop's size, which SDL tells only before the first mode is set; a
// window asked for with no size fits that desktop.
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
        if (!options.sizeGiven) {
            const WindowSize fitted = windowFittingDesktop(options.width, options.height, desktop->current_w,
                                                           desktop->current_h);
            display.width = display.windowWidth = fitted.width;
            display.height = display.windowHeight = fitted.height;
        }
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
    // A window asked for with no size is fitted to the screen, not refused.
    if (options.classic || (options.window && !options.sizeGiven)) return "";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "";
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

WindowSize windowFittingDesktop(int width, int height, int desktopWidth, int desktopHeight) {
    const int roomWidth = desktopWidth - kDesktopFrameWidth, roomHeight = desktopHeight - kDesktopFrameHeight;
    if (width <= roomWidth && height <= roomHeight) return WindowSize{width, height};
    if (roomWidth < kMinFittedSide || roomHeight < kMinFittedSide) return WindowSize{width, height};
    // The larger scale that fits both ways, in whole pixels, the shape kept to the pixel.
    const int64_t byHeight = int64_t(roomHeight) * width;  // compared as roomHeight / height against roomWidth / width
    const int64_t byWidth = int64_t(roomWidth) * height;
    if (byHeight <= byWidth)
        return WindowSize{int(int64_t(roomHeight) * width / height), roomHeight};
    return WindowSize{roomWidth, int(int64_t(roomWidth) * height / width)};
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
        // The first mode takes the display's size, which may be fitted to the desktop only now.
        choices.beforeMode = [&display, &options, &choices, bitsPerPixel] {
            prepareDisplay(display, options, bitsPerPixel);
            choices.width = display.width;
            choices.height = display.height;
        };
        choices.fitPicture = [&display] { fitLetterboxedPicture(display); };
    }
    return initPlatform(choices);
}
