/* A timing shim for the real game, loaded with LD_PRELOAD by the start-up and
 * frame benchmarks (never by the game itself). It stands between the game and
 * the platform calls that mark each step of start-up, notes the wall clock
 * and the process's CPU time at every mark, and after the last frame wanted
 * prints the steps and ends the process.
 *
 *   VORLAKIN_T0      the launcher's clock (bash's EPOCHREALTIME) just before exec
 *   VORLAKIN_FRAMES  frames to draw before ending (default 1: the first frame)
 *   VORLAKIN_FIRE_AT frame after which Return goes down; it comes up 50 frames
 *                    later, so the profile sees a charge, a flight and its end
 *   VORLAKIN_PROFILE_FROM  frame after which callgrind's counts start afresh,
 *                    leaving out start-up and the renderer's first compiles
 */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#endif

enum Mark {
    kLoaded,          /* libraries mapped and linked, before main */
    kSdlInitStart,
    kSdlInitEnd,
    kOpenAudioStart,
    kOpenAudioEnd,
    kTrackStart,      /* Mix_LoadMUS */
    kTrackEnd,        /* Mix_PlayMusic returned */
    kWindowStart,     /* the first SDL_GL_SetAttribute: the sound bank is loaded */
    kVideoModeStart,
    kVideoModeEnd,
    kGlReady,         /* the extension string read: start-up is over */
    kFrameStart,      /* the first glClear: the world is made */
    kFrameEnd,        /* the first swap returned */
    kMarkCount
};

static struct {
    double wall, cpu; /* milliseconds */
    int set;
} marks[kMarkCount];

static double launchWall = -1;
static int framesWanted = 1, fireAt = -1, profileFrom = -1, framesDrawn = 0;
static double framesStartCpu, framesStartWall;

static double wallNow(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static double cpuNow(void) {
    struct timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void mark(enum Mark m) {
    if (marks[m].set) return; /* only the first time counts */
    marks[m].wall = wallNow();
    marks[m].cpu = cpuNow();
    marks[m].set = 1;
}

static void *next(const char *name) {
    void *f = dlsym(RTLD_NEXT, name);
    if (!f) {
        fprintf(stderr, "startup timer: no %s\n", name);
        _exit(3);
    }
    return f;
}

__attribute__((constructor)) static void loaded(void) {
    mark(kLoaded);
    const char *t0 = getenv("VORLAKIN_T0");
    if (t0) launchWall = atof(t0) * 1e3;
    const char *frames = getenv("VORLAKIN_FRAMES");
    if (frames && atoi(frames) > 0) framesWanted = atoi(frames);
    const char *fire = getenv("VORLAKIN_FIRE_AT");
    if (fire) fireAt = atoi(fire);
    const char *from = getenv("VORLAKIN_PROFILE_FROM");
    if (from) profileFrom = atoi(from);
}

static void step(const char *name, enum Mark from, enum Mark to) {
    if (!marks[from].set || !marks[to].set) {
        printf("startup.%s missing\n", name);
        return;
    }
    printf("startup.%s.wall_ms %.2f\nstartup.%s.cpu_ms %.2f\n", name, marks[to].wall - marks[from].wall, name,
           marks[to].cpu - marks[from].cpu);
}

static void report(void) {
    if (launchWall >= 0)
        printf("startup.exec_and_link.wall_ms %.2f\nstartup.exec_and_link.cpu_ms %.2f\n",
               marks[kLoaded].wall - launchWall, marks[kLoaded].cpu);
    step("to_main", kLoaded, kSdlInitStart);
    step("sdl_init", kSdlInitStart, kSdlInitEnd);
    step("open_audio", kOpenAudioStart, kOpenAudioEnd);
    step("first_track", kTrackStart, kTrackEnd);
    step("sound_bank", kTrackEnd, kWindowStart);
    step("set_video_mode", kVideoModeStart, kVideoModeEnd);
    step("gl_setup", kVideoModeEnd, kGlReady);
    step("world_generation", kGlReady, kFrameStart);
    step("first_frame", kFrameStart, kFrameEnd);
    if (launchWall >= 0)
        printf("startup.total.wall_ms %.2f\nstartup.total.cpu_ms %.2f\n", marks[kFrameEnd].wall - launchWall,
               marks[kFrameEnd].cpu);
    if (framesDrawn > 1) {
        const int counted = framesDrawn - 1; /* after the first */
        printf("frames.counted %d\nframes.cpu_ms_per_frame %.3f\nframes.per_second %.1f\n", counted,
               (cpuNow() - framesStartCpu) / counted, counted * 1e3 / (wallNow() - framesStartWall));
    }
    fflush(stdout);
}

/* ---- the marked calls ------------------------------------------------------ */

int SDL_Init(Uint32 flags) {
    static int (*real)(Uint32);
    if (!real) real = next("SDL_Init");
    mark(kSdlInitStart);
    const int r = real(flags);
    mark(kSdlInitEnd);
    return r;
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    static int (*real)(int, Uint16, int, int);
    if (!real) real = next("Mix_OpenAudio");
    mark(kOpenAudioStart);
    const int r = real(frequency, format, channels, chunksize);
    mark(kOpenAudioEnd);
    return r;
}

Mix_Music *Mix_LoadMUS(const char *file) {
    static Mix_Music *(*real)(const char *);
    if (!real) real = next("Mix_LoadMUS");
    mark(kTrackStart);
    return real(file);
}

int Mix_PlayMusic(Mix_Music *music, int loops) {
    static int (*real)(Mix_Music *, int);
    if (!real) real = next("Mix_PlayMusic");
    const int r = real(music, loops);
    mark(kTrackEnd);
    return r;
}

int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    static int (*real)(SDL_GLattr, int);
    if (!real) real = next("SDL_GL_SetAttribute");
    mark(kWindowStart);
    return real(attr, value);
}

SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    static SDL_Surface *(*real)(int, int, int, Uint32);
    if (!real) real = next("SDL_SetVideoMode");
    mark(kVideoModeStart);
    SDL_Surface *s = real(width, height, bpp, flags);
    mark(kVideoModeEnd);
    return s;
}

const GLubyte *glGetString(GLenum name) {
    static const GLubyte *(*real)(GLenum);
    if (!real) real = next("glGetString");
    const GLubyte *r = real(name);
    if (name == GL_EXTENSIONS) mark(kGlReady);
    return r;
}

void glClear(GLbitfield mask) {
    static void (*real)(GLbitfield);
    if (!real) real = next("glClear");
    mark(kFrameStart);
    real(mask);
}

static void pushReturn(Uint8 type) {
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
}

void SDL_GL_SwapBuffers(void) {
    static void (*real)(void);
    if (!real) real = next("SDL_GL_SwapBuffers");
    real();
    mark(kFrameEnd);
    if (++framesDrawn == 1) {
        framesStartCpu = cpuNow();
        framesStartWall = wallNow();
    }
    if (framesDrawn == fireAt) pushReturn(SDL_KEYDOWN);
    if (framesDrawn == fireAt + 50) pushReturn(SDL_KEYUP);
    if (framesDrawn == profileFrom) CALLGRIND_ZERO_STATS; /* nothing outside valgrind */
    if (framesDrawn >= framesWanted) {
        report();
        _exit(0);
    }
}
