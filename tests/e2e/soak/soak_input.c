/* Seeded random input for the soak, sent as real X events through XTest:
 * the arrows and Return pressed and released in any order (both arrows at
 * once, a release with no press before it, Return mashed while a shot is
 * still flying), relative mouse motion (the game hides the cursor, so only
 * relative motion reaches it) and both buttons. Actions are paced by frames
 * shown, read from the harness's frame counter file, so that a slow frame rate gets
 * the same input per frame as a fast one. Once CLOSE_AT frames have been
 * shown the window is asked to close, as a window manager's close button
 * does. On SIGTERM every key and button still held is released, so that the
 * next game starts with nothing down.
 *
 * Usage: soak_input SEED FRAME_FILE WINDOW_ID CLOSE_AT SHOT_GAP
 *   CLOSE_AT  0 = never close
 *   SHOT_GAP  at least this many frames between two Return presses that
 *             can charge a shot, and mashing only just after one; 0 = no limit */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "close_request.h"

enum { kLeft, kRight, kReturn, kButtonLeft, kButtonRight, kControlCount };

/* Frames after a Return release during which the shot it fired is most likely in flight. */
static const long kFlightFrames = 60;
static const int kMaxMotion = 40;      /* pixels per relative move, either way */
static const int kMaxActionGap = 8;    /* frames between actions, at most */
static const long kPollNanoseconds = 5000000;

static volatile sig_atomic_t stopRequested;
static uint64_t randomState;

static void onTerm(int signal) {
    (void)signal;
    stopRequested = 1;
}

/* xorshift64*: the same actions for the same seed on every machine. */
static uint32_t nextRandom(void) {
    randomState ^= randomState >> 12;
    randomState ^= randomState << 25;
    randomState ^= randomState >> 27;
    return (uint32_t)((randomState * 0x2545F4914F6CDD1DULL) >> 32);
}

static int below(int n) { return (int)(nextRandom() % (uint32_t)n); }

static long framesShown(const char *path) {
    FILE *f = fopen(path, "r");
    long n = 0;
    if (!f) return 0;
    if (fscanf(f, "%ld", &n) != 1) n = 0;
    fclose(f);
    return n;
}

static Display *display;
static KeyCode keyCodes[kControlCount];
static int held[kControlCount];

static void setControl(int control, int down) {
    if (control == kButtonLeft || control == kButtonRight)
        XTestFakeButtonEvent(display, control == kButtonLeft ? 1 : 3, down, CurrentTime);
    else
        XTestFakeKeyEvent(display, keyCodes[control], down, CurrentTime);
    held[control] = down;
}

int main(int argc, char **argv) {
    if (argc != 6) {
        fprintf(stderr, "usage: soak_input SEED FRAME_FILE WINDOW_ID CLOSE_AT SHOT_GAP\n");
        return 2;
    }
    randomState = strtoull(argv[1], NULL, 0) * 0x9E3779B97F4A7C15ULL + 1;  /* never zero */
    const char *frameFile = argv[2];
    const Window window = (Window)strtoul(argv[3], NULL, 0);
    const long closeAt = strtol(argv[4], NULL, 10);
    const long shotGap = strtol(argv[5], NULL, 10);

    display = XOpenDisplay(NULL);
    int eventBase, errorBase, major, minor;
    if (!display || !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        fprintf(stderr, "soak_input: no display with XTest\n");
        return 1;
    }
    keyCodes[kLeft] = XKeysymToKeycode(display, XK_Left);
    keyCodes[kRight] = XKeysymToKeycode(display, XK_Right);
    keyCodes[kReturn] = XKeysymToKeycode(display, XK_Return);
    signal(SIGTERM, onTerm);
    signal(SIGINT, onTerm);

    long nextAction = 0, lastReturnPress = -100000, lastReturnRelease = -100000;
    long actions = 0;
    int closed = 0;
    const struct timespec poll = {0, kPollNanoseconds};
    while (!stopRequested) {
        const long frame = framesShown(frameFile);
        if (closeAt > 0 && frame >= closeAt && !closed) {
            sendCloseRequest(display, window);
            closed = 1;
        }
        if (frame < nextAction || closed) {
            XFlush(display);
            nanosleep(&poll, NULL);
            continue;
        }

        const int inFlight = frame - lastReturnRelease < kFlightFrames;
        /* A press and its release within one frame charge nothing, so mashing fires no shot. */
        const int pressAllowed = shotGap == 0 || frame - lastReturnPress >= shotGap;
        const int mashAllowed = shotGap == 0 || inFlight;
        switch (below(10)) {
            case 0: setControl(kLeft, !held[kLeft]); break;
            case 1: setControl(kRight, !held[kRight]); break;
            case 2: {  /* both arrows at once, in either order */
                const int down = below(2);
                const int first = below(2) ? kLeft : kRight;
                setControl(first, down);
                setControl(first == kLeft ? kRight : kLeft, down);
                break;
            }
            case 3: {  /* a key released that is not down, or pressed again while down */
                const int control = below(3) == 0 && pressAllowed ? kReturn : below(2) ? kLeft : kRight;
                const int down = below(2);
                setControl(control, down);
                if (control == kReturn) *(down ? &lastReturnPress : &lastReturnRelease) = frame;
                break;
            }
            case 4:
            case 5:
                if (held[kReturn]) {
                    setControl(kReturn, 0);
                    lastReturnRelease = frame;
                } else if (pressAllowed) {
                    setControl(kReturn, 1);
                    lastReturnPress = frame;
                }
                break;
            case 6:  /* Return mashed, within one frame, most often while a shot flies */
                if (mashAllowed && (inFlight || below(3) == 0)) {
                    for (int i = below(6) + 1; i > 0; --i) {
                        setControl(kReturn, 1);
                        setControl(kReturn, 0);
                    }
                    lastReturnRelease = frame;
                }
                break;
            case 7:
                XTestFakeRelativeMotionEvent(display, below(2 * kMaxMotion + 1) - kMaxMotion,
                                             below(2 * kMaxMotion + 1) - kMaxMotion, CurrentTime);
                break;
            case 8: setControl(kButtonLeft, !held[kButtonLeft]); break;
            case 9: setControl(kButtonRight, !held[kButtonRight]); break;
        }
        XFlush(display);
        ++actions;
        nextAction = frame + below(kMaxActionGap + 1);
    }

    for (int control = 0; control < kControlCount; ++control)
        if (held[control]) setControl(control, 0);
    XSync(display, False);
    XCloseDisplay(display);
    printf("soak_input: %ld actions%s\n", actions, closed ? ", window closed" : "");
    return 0;
}
