/* Preloaded into the game by the soak (LD_PRELOAD), it does two things only:
 *
 * - counts the frames really shown: every SDL_GL_SwapBuffers that returned
 *   is one frame, and the count is rewritten in place in $SOAK_FRAME_FILE
 *   after each swap, so that it can be read while the game runs and
 *   survives a crash;
 * - pins the clock's seconds to $SOAK_WORLD_SEED when that is set: the game
 *   seeds its world from time(), so a soak chooses the world it plays. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int frameFile = -1;
static unsigned long long framesShown;

void SDL_GL_SwapBuffers(void) {
    static void (*realSwap)(void);
    if (!realSwap) {
        realSwap = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
        const char *path = getenv("SOAK_FRAME_FILE");
        if (path) frameFile = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    realSwap();
    ++framesShown;
    if (frameFile >= 0) {
        /* Fixed width, so that a reader never sees a shorter number's tail. */
        char line[32];
        int length = snprintf(line, sizeof line, "%20llu\n", framesShown);
        if (pwrite(frameFile, line, (size_t)length, 0) != length) {
            close(frameFile);
            frameFile = -1;
        }
    }
}

time_t time(time_t *out) {
    static time_t (*realTime)(time_t *);
    const char *pinned = getenv("SOAK_WORLD_SEED");
    time_t now;
    if (pinned && *pinned) {
        now = (time_t)strtoll(pinned, NULL, 10);
    } else {
        if (!realTime) realTime = (time_t(*)(time_t *))dlsym(RTLD_NEXT, "time");
        now = realTime(NULL);
    }
    if (out) *out = now;
    return now;
}
