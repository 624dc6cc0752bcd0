#include "shell/Platform.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/World.h"
#include "sound/Music.h"
#include "sound/SoundBank.h"

namespace {

constexpr double kFieldOfViewY = 105.0;            // degrees
constexpr double kNearPlane = double(0.1f);        // the float 0.1, passed as a double
constexpr double kFarPlane = 100.0;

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
// there is to be none; effects at their level (left at the mixer's default
// unless asked), then the bank and the wind.
void startSound(const PlatformChoices &choices) {
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 2048) != 0) {
        std::printf("Unable to open audio!\n");
        std::exit(1);
    }
    if (choices.music) {
        Mix_VolumeMusic(choices.musicLevel);
        Mix_HookMusicFinished(onMusicFinished);
        playRandomTrack();
    }
    if (choices.effectsLevel >= 0) Mix_Volume(-1, choices.effectsLevel);
    loadSoundBank();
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
    PlatformChoices classic;
    classic.width = width;
    classic.height = height;
    classic.bitsPerPixel = bitsPerPixel;
    return initPlatform(classic);
}

bool initPlatform(const PlatformChoices &choices) {
    if (SDL_Init(choices.sound ? SDL_INIT_AUDIO | SDL_INIT_VIDEO : SDL_INIT_VIDEO) < 0) {
        std::printf("Inicializace SDL se nezdarila : %s\n", SDL_GetError());
        return false;
    }
    std::atexit(SDL_Quit);
    if (choices.sound)
        startSound(choices);
    else
        world.sounds.silent = true;

    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (choices.beforeMode) choices.beforeMode();

    if (videoDriverShowsNothing()) {
        SDL_SetError("no display to show the window on");
        world.screen = nullptr;
    } else {
        world.screen = SDL_SetVideoMode(choices.width, choices.height, choices.bitsPerPixel, choices.videoFlags);
    }
    if (!world.screen) {
        std::printf("Nelze vytvorit okno s podporou OpenGL : %s\n", SDL_GetError());
        return false;
    }
    SDL_WM_SetCaption("Vorlakin", nullptr);

    if (choices.fitPicture) {
        choices.fitPicture();
    } else {
        setFixedGlState();
        setProjection(choices.width, choices.height);
    }
    SDL_ShowCursor(SDL_DISABLE);

    const char *extensions = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_ARB_multitexture")) {
        std::printf("Vase graficka karta nepodporuje multitexturing\n");
        return false;
    }
    return true;
}
