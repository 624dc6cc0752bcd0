/* The frame counter the game harness reads (tests/lib/game.sh): preloaded into
 * the game with LD_PRELOAD, so that the game itself knows nothing of it.
 *
 * Every SDL_GL_SwapBuffers that returned is one frame shown. After each, the
 * count is written to $E2E_FRAME_FILE as one decimal line, into a scratch
 * file renamed over the old one: a reader sees a whole number, never part of
 * one being rewritten, and the last count outlives a crash. The shim writes 0
 * as it loads, so a missing file means it was never loaded. Without
 * E2E_FRAME_FILE it only passes the calls on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char framePath[4096];   /* empty: count, but write nothing */
static char scratchPath[4096]; /* each count is written here first */
static unsigned long long framesShown;

static void publishCount(void) {
    char line[32];
    const int length = snprintf(line, sizeof line, "%llu\n", framesShown);
    const int fd = open(scratchPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int written = fd >= 0 && write(fd, line, (size_t)length) == length;
    if (fd >= 0 && close(fd) != 0) written = 0;
    if (!written || rename(scratchPath, framePath) != 0) {
        /* Said once; the harness then reports a game that shows no frames, with this line. */
        fprintf(stderr, "frame_counter: cannot write %s: %s\n", framePath, strerror(errno));
        framePath[0] = '\0';
    }
}

__attribute__((constructor)) static void startCounting(void) {
    const char *path = getenv("E2E_FRAME_FILE");
    if (!path || !*path) return;
    /* Copied: the game may change its environment later. */
    const int length = snprintf(framePath, sizeof framePath, "%s", path);
    if (length < 0 || (size_t)length + sizeof ".new" > sizeof framePath) {
        fprintf(stderr, "frame_counter: the path in E2E_FRAME_FILE is too long\n");
        framePath[0] = '\0';
        return;
    }
    memcpy(scratchPath, framePath, (size_t)length);
    memcpy(scratchPath + length, ".new", sizeof ".new");
    publishCount();
}

void SDL_GL_SwapBuffers(void) {
    static void (*realSwap)(void);
    if (!realSwap) realSwap = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
    realSwap();
    ++framesShown;
    if (framePath[0]) publishCount();
}
