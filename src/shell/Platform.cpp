#include "shell/Platform.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "options/Options.h"
#include "shell/Display.h"
#include "shell/Letterbox.h"
#include "shell/World.h"
#include "sound/Music.h"
#include "sound/SoundBank.h"

namespace {

constexpr double kFieldOfViewY = 105.0;            // degrees
constexpr double kNearPlane = double(0.1f);        // the float 0.1, passed as a double
constexpr double kFarPlane = 100.0;
constexpr int kBitsPerPixel = 32;

// SDL over SDL2 quietly falls back to a video driver that shows nothing when
// no display can be reached; a game nobody can see or quit is no window at
// all, unless such a driver was asked for by name.
bool videoDriverShowsNothing() {
    char name[32] = "";
    if (!SDL_VideoDriverName(name, sizeof name)) return false;
    if (std::strcmp(name, "offscreen") != 0 && std::strcmp(name, "dummy") != 0) return false;
    const char *requested = std::getenv("SDL_VIDEODRIVER");
    return !requested || std::strcmp(requested, name) != 0;
}

// Music at its level with the rotation's hook and the first track, unless
// there is to be none; effects at their level (left at the mixer's full
// default when that is what was asked), then the bank and the wind.
void startSound(const Options &options) {
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 2048) != 0) {
        std::printf("Unable to open audio!\n");
        std::exit(1);
    }
    if (options.music) {
        Mix_VolumeMusic(mixerLevel(options.musicVolume));
        Mix_HookMusicFinished(onMusicFinished);
        playRandomTrack();
    }
    if (options.effectsVolume != Options().effectsVolume) Mix_Volume(-1, mixerLevel(options.effectsVolume));
    loadSoundBank();
}

// What a start with options adds before the first mode: the sizes a window
// and full screen will have. A window goes full screen at the desktop's size,
// which SDL tells only before the first mode is set.
void prepareDisplay(const Options &options, int bitsPerPixel) {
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

bool startPlatform(const Options &options, int bitsPerPixel) {
    const bool classic = options.classic;
    if (SDL_Init(options.sound ? SDL_INIT_AUDIO | SDL_INIT_VIDEO : SDL_INIT_VIDEO) < 0) {
        std::printf("Inicializace SDL se nezdarila : %s\n", SDL_GetError());
        return false;
    }
    std::atexit(SDL_Quit);
    if (options.sound) startSound(options);

    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!classic) prepareDisplay(options, bitsPerPixel);

    if (videoDriverShowsNothing()) {
        SDL_SetError("no display to show the window on");
        world.screen = nullptr;
    } else {
        world.screen = SDL_SetVideoMode(options.width, options.height, bitsPerPixel, videoModeFlags(options.window));
    }
    if (!world.screen) {
        std::printf("Nelze vytvorit okno s podporou OpenGL : %s\n", SDL_GetError());
        return false;
    }
    SDL_WM_SetCaption("Vorlakin", nullptr);

    if (!classic) fitPictureToDisplay();
    setFixedGlState();
    // The classic start's projection follows its mode; any other start keeps
    // the classic picture's shape inside its letterboxed viewport.
    if (classic)
        setProjection(options.width, options.height);
    else
        setProjection(kPictureWidth, kPictureHeight);
    SDL_ShowCursor(SDL_DISABLE);

    const char *extensions = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_ARB_multitexture")) {
        std::printf("Vase graficka karta nepodporuje multitexturing\n");
        return false;
    }
    return true;
}

}  // namespace

void setFixedGlState() {
    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // additive; GL_BLEND stays off until a translucent draw
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_COLOR_MATERIAL);
}

void setProjection(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfViewY, double(width) / double(height), kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
}

bool initPlatform(int width, int height, int bitsPerPixel) {
    Options classic;
    classic.width = width;
    classic.height = height;
    return startPlatform(classic, bitsPerPixel);
}

bool initPlatform(const Options &options) {
    return startPlatform(options, kBitsPerPixel);
}
