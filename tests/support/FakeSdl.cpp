// The stand-in's SDL: start-up and video, the event queue with the pointer
// it carries, the keyboard and mouse, the timer and the file reader.

#include <SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <deque>

#include "FakeCalls.h"

namespace fake {
namespace {

// With movesPointer false, x, y and buttons are mere fillers that SDL_PollEvent ignores, so a
// plain event leaves the configured pointer where it is instead of sending it to (0, 0).
struct QueuedEvent {
    SDL_Event event;
    bool movesPointer;
    int x, y;
    Uint8 buttons;
};
std::deque<QueuedEvent> events;

SDL_Surface screen;

}  // namespace

void resetEvents() { events.clear(); }

void pushEvent(const SDL_Event &event) { events.push_back(QueuedEvent{event, false, 0, 0, 0}); }

void pushEventWithPointer(const SDL_Event &event, int x, int y, Uint8 buttons) {
    events.push_back(QueuedEvent{event, true, x, y, buttons});
}

void pushKey(Uint8 type, SDLKey key) { pushEvent(keyEvent(type, key)); }

size_t pendingEvents() { return events.size(); }

}  // namespace fake

using fake::record;

extern "C" {

// ---- start-up, errors and video ----------------------------------------------------
int SDL_Init(Uint32 flags) {
    // Logged before the answer, so a start-up that is set to fail still shows in the log. A double
    // holds any Uint32 exactly, so the flags survive unchanged.
    record("SDL_Init", {double(flags)});
    return fake::config().initResult;
}
int SDL_InitSubSystem(Uint32 flags) {
    record("SDL_InitSubSystem", {double(flags)});
    return 0;
}
void SDL_Quit() { record("SDL_Quit"); }
void SDL_SetError(const char *fmt, ...) {
    fake::Busy busy;
    char buf[256];
    va_list args;
    va_start(args, fmt);
    // Cuts a longer message to 255 characters and the terminator.
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    record("SDL_SetError", {}, buf);
    fake::config().error = buf;
}
// Points into the configuration's own string, so a later SDL_SetError or a change of
// config().error may invalidate it. The call itself is not logged.
char *SDL_GetError() { return const_cast<char *>(fake::config().error.c_str()); }
int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    record("SDL_GL_SetAttribute", {double(attr), double(value)});
    return 0;
}
const SDL_VideoInfo *SDL_GetVideoInfo() {
    record("SDL_GetVideoInfo");
    static SDL_VideoInfo info;
    // One static object serves all calls; clearing it first drops whatever a caller wrote into it.
    info = SDL_VideoInfo();
    info.current_w = fake::config().desktopWidth;
    info.current_h = fake::config().desktopHeight;
    return &info;
}
SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    record("SDL_SetVideoMode", {double(width), double(height), double(bpp), double(flags)});
    fake::Config &settings = fake::config();
    // Counts down before videoModeFails is looked at. With videoModeFailures 2 and videoModeFails
    // off, the first two calls return null and the third returns the screen.
    if (settings.videoModeFailures > 0) {
        --settings.videoModeFailures;
        return nullptr;
    }
    return settings.videoModeFails ? nullptr : &fake::screen;
}
char *SDL_VideoDriverName(char *buffer, int length) {
    record("SDL_VideoDriverName");
    std::snprintf(buffer, length, "%s", fake::config().videoDriver.c_str());
    return buffer;
}
void SDL_WM_SetCaption(const char *title, const char *icon) {
    // The icon is logged only as present (1) or null (0), and a null title as an empty text.
    record("SDL_WM_SetCaption", {icon ? 1.0 : 0.0}, title ? title : "");
}
void SDL_GL_SwapBuffers() { record("SDL_GL_SwapBuffers"); }

// ---- events ------------------------------------------------------------------------
int SDL_PollEvent(SDL_Event *event) {
    record("SDL_PollEvent");
    if (fake::events.empty()) return 0;
    const fake::QueuedEvent &queued = fake::events.front();
    if (event) *event = queued.event;
    // The pointer moves on polling, not on queueing: with events at x 300 and x 700 waiting,
    // SDL_GetMouseState answers 300 after the first poll and 700 after the second.
    if (queued.movesPointer) {
        fake::Config &settings = fake::config();
        settings.mouseX = queued.x;
        settings.mouseY = queued.y;
        settings.mouseButtons = queued.buttons;
    }
    // Popped last, because `queued` refers to the element this destroys.
    fake::events.pop_front();
    return 1;
}
// Events a program queues itself.
int SDL_PushEvent(SDL_Event *event) {
    // A null event is logged as type 0 before it is refused.
    record("SDL_PushEvent", {double(event ? event->type : 0)});
    if (!event) return -1;
    fake::pushEvent(*event);
    return 0;
}

// ---- keyboard and mouse ----------------------------------------------------------
Uint8 *SDL_GetKeyState(int *numkeys) {
    record("SDL_GetKeyState");
    static Uint8 keys[SDLK_LAST];
    // The table is static, so without this a key since taken out of heldKeys would still read as
    // held.
    std::fill(keys, keys + SDLK_LAST, Uint8(0));
    // The key is used as an index, so it must be below SDLK_LAST.
    for (SDLKey key : fake::config().heldKeys) keys[key] = 1;
    if (numkeys) *numkeys = SDLK_LAST;
    return keys;
}
Uint8 SDL_GetMouseState(int *x, int *y) {
    record("SDL_GetMouseState");
    const fake::Config &settings = fake::config();
    if (x) *x = settings.mouseX;
    if (y) *y = settings.mouseY;
    return settings.mouseButtons;
}
void SDL_WarpMouse(Uint16 x, Uint16 y) { record("SDL_WarpMouse", {double(x), double(y)}); }
int SDL_ShowCursor(int toggle) {
    record("SDL_ShowCursor", {double(toggle)});
    return 0;
}

// ---- timer -------------------------------------------------------------------------
void SDL_Delay(Uint32 ms) { record("SDL_Delay", {double(ms)}); }

// ---- files -------------------------------------------------------------------------
// The reader carries the file name to Mix_LoadWAV_RW; the mixer frees it (freesrc 1).
SDL_RWops *SDL_RWFromFile(const char *file, const char *mode) {
    fake::Busy busy;
    // Name and mode share the one text field: "Fire.wav" opened with "rb" is logged as
    // "Fire.wav:rb". The reader is made for any name, as missingFiles is not consulted here.
    record("SDL_RWFromFile", {}, std::string(file) + ":" + mode);
    SDL_RWops *rw = new SDL_RWops();
    // A second allocation hangs on the reader, so whoever frees the reader must delete this string
    // too.
    rw->hidden.unknown.data1 = new std::string(file);
    return rw;
}

}  // extern "C"
