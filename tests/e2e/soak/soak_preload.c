/* Preloaded into the game by the soak (LD_PRELOAD), after the harness's frame
 * counter: it pins the clock's seconds to $SOAK_WORLD_SEED when that is set.
 * The game seeds its world from time(), so a soak chooses the world it plays. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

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
