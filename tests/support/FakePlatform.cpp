#include "FakePlatform.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>

namespace fake {
namespace {

std::vector<Call> log;
Config settings;
struct QueuedEvent {
    SDL_Event event;
    bool movesPointer;
    int x, y;
    Uint8 buttons;
};
std::deque<QueuedEvent> events;
void (*musicHook)() = nullptr;

// Handles are addresses of these records, so a test can name what was loaded.
struct Loaded {
    std::string name;
};
std::map<std::string, std::unique_ptr<Loaded>> loaded;
SDL_Surface surface;

thread_local int busyDepth = 0;

// Marks the stand-in's own work, which a count of the game's heap use leaves out.
struct Busy {
    Busy() { ++busyDepth; }
    ~Busy() { --busyDepth; }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

// Takes its arguments as views, so that every allocation of a recording
// happens in here, under the guard.
void record(const char *name, std::initializer_list<double> args = {}, std::string_view text = {}) {
    if (!settings.recordCalls) return;
    const std::string &only = settings.recordOnly;
    if (!only.empty() && std::string_view(name).substr(0, only.size()) != only) return;
    Busy busy;
    log.push_back(Call{name, std::vector<double>(args), std::string(text)});
}

bool isMissing(const std::string &name) {
    return std::find(settings.missingFiles.begin(), settings.missingFiles.end(), name) !=
           settings.missingFiles.end();
}

void *handleFor(const std::string &name) {
    auto &slot = loaded[name];
    if (!slot) slot.reset(new Loaded{name});
    return slot.get();
}

std::string nameOf(const void *handle) {
    for (auto &entry : loaded)
        if (entry.second.get() == handle) return entry.first;
    return "";
}

}  // namespace

Config &config() { return settings; }

bool busy() { return busyDepth != 0; }

void reset() {
    log.clear();
    settings = Config();
    events.clear();
    musicHook = nullptr;
}

const std::vector<Call> &calls() { return log; }

std::vector<Call> callsNamed(const std::string &name) {
    std::vector<Call> out;
    for (const Call &c : log)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<Call> callsStartingWith(const std::string &prefix) {
    std::vector<Call> out;
    for (const Call &c : log)
        if (c.name.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
}

void clearCalls() { log.clear(); }

std::string describe(const Call &call) {
    std::string s = call.name + "(";
    bool first = true;
    if (!call.text.empty()) {
        s += "\"" + call.text + "\"";
        first = false;
    }
    for (double a : call.args) {
        char buf[64];
        if (std::fabs(a) < 1e15 && a == std::floor(a))
            std::snprintf(buf, sizeof buf, "%.0f", a);  // enums and flags exactly
        else
            std::snprintf(buf, sizeof buf, "%.9g", a);
        s += (first ? "" : ", ");
        s += buf;
        first = false;
    }
    return s + ")";
}

std::vector<std::string> describeAll(const std::vector<Call> &list) {
    std::vector<std::string> out;
    for (const Call &c : list) out.push_back(describe(c));
    return out;
}

void pushEvent(const SDL_Event &event) { events.push_back(QueuedEvent{event, false, 0, 0, 0}); }

void pushEventWithPointer(const SDL_Event &event, int x, int y, Uint8 buttons) {
    events.push_back(QueuedEvent{event, true, x, y, buttons});
}

SDL_Event keyEvent(Uint8 type, SDLKey key) {
    SDL_Event e = {};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}

void pushKey(Uint8 type, SDLKey key) { pushEvent(keyEvent(type, key)); }

size_t pendingEvents() { return events.size(); }

std::string chunkName(const Mix_Chunk *chunk) { return chunk ? nameOf(chunk) : ""; }
std::string musicName(const Mix_Music *music) { return music ? nameOf(music) : ""; }

void finishMusic() {
    if (musicHook) musicHook();
}

int openResourceCount = 0;
int openResources() { return openResourceCount; }

}  // namespace fake

using fake::record;

// ---- OpenGL and GLU ----------------------------------------------------------
extern "C" {
void APIENTRY glBegin(GLenum mode) { record("glBegin", {double(mode)}); }
void APIENTRY glEnd() { record("glEnd"); }
void APIENTRY glColor3f(GLfloat r, GLfloat g, GLfloat b) { record("glColor3f", {r, g, b}); }
void APIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { record("glColor4f", {r, g, b, a}); }
void APIENTRY glVertex2f(GLfloat x, GLfloat y) { record("glVertex2f", {x, y}); }
void APIENTRY glEnable(GLenum cap) { record("glEnable", {double(cap)}); }
void APIENTRY glDisable(GLenum cap) { record("glDisable", {double(cap)}); }
void APIENTRY glBlendFunc(GLenum s, GLenum d) { record("glBlendFunc", {double(s), double(d)}); }
void APIENTRY glDepthFunc(GLenum f) { record("glDepthFunc", {double(f)}); }
void APIENTRY glHint(GLenum target, GLenum mode) { record("glHint", {double(target), double(mode)}); }
void APIENTRY glShadeModel(GLenum mode) { record("glShadeModel", {double(mode)}); }
void APIENTRY glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { record("glClearColor", {r, g, b, a}); }
void APIENTRY glClearDepth(GLclampd depth) { record("glClearDepth", {depth}); }
void APIENTRY glClear(GLbitfield mask) { record("glClear", {double(mask)}); }
void APIENTRY glLoadIdentity() { record("glLoadIdentity"); }
void APIENTRY glMatrixMode(GLenum mode) { record("glMatrixMode", {double(mode)}); }
void APIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) { record("glTranslatef", {x, y, z}); }
void APIENTRY glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z) { record("glRotatef", {a, x, y, z}); }
const GLubyte *APIENTRY glGetString(GLenum name) {
    record("glGetString", {double(name)});
    return reinterpret_cast<const GLubyte *>(name == GL_EXTENSIONS ? fake::settings.extensions.c_str() : "fake");
}
void APIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    record("gluPerspective", {fovy, aspect, zNear, zFar});
}

// ---- SDL -------------------------------------------------------------------
int SDL_Init(Uint32 flags) {
    record("SDL_Init", {double(flags)});
    return fake::settings.initResult;
}
void SDL_Quit() { record("SDL_Quit"); }
void SDL_SetError(const char *fmt, ...) {
    fake::Busy busy;
    char buf[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    record("SDL_SetError", {}, buf);
    fake::settings.error = buf;
}
char *SDL_GetError() { return const_cast<char *>(fake::settings.error.c_str()); }
int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    record("SDL_GL_SetAttribute", {double(attr), double(value)});
    return 0;
}
SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    record("SDL_SetVideoMode", {double(width), double(height), double(bpp), double(flags)});
    if (fake::settings.videoModeFailures > 0) {
        --fake::settings.videoModeFailures;
        return nullptr;
    }
    return fake::settings.videoModeFails ? nullptr : &fake::surface;
}
char *SDL_VideoDriverName(char *buffer, int length) {
    record("SDL_VideoDriverName");
    std::snprintf(buffer, length, "%s", fake::settings.videoDriver.c_str());
    return buffer;
}
void SDL_WM_SetCaption(const char *title, const char *icon) {
    record("SDL_WM_SetCaption", {icon ? 1.0 : 0.0}, title ? title : "");
}
int SDL_ShowCursor(int toggle) {
    record("SDL_ShowCursor", {double(toggle)});
    return 0;
}
int SDL_PollEvent(SDL_Event *event) {
    record("SDL_PollEvent");
    if (fake::events.empty()) return 0;
    const fake::QueuedEvent &queued = fake::events.front();
    if (event) *event = queued.event;
    if (queued.movesPointer) {
        fake::settings.mouseX = queued.x;
        fake::settings.mouseY = queued.y;
        fake::settings.mouseButtons = queued.buttons;
    }
    fake::events.pop_front();
    return 1;
}
Uint8 SDL_GetMouseState(int *x, int *y) {
    record("SDL_GetMouseState");
    if (x) *x = fake::settings.mouseX;
    if (y) *y = fake::settings.mouseY;
    return fake::settings.mouseButtons;
}
void SDL_WarpMouse(Uint16 x, Uint16 y) { record("SDL_WarpMouse", {double(x), double(y)}); }
void SDL_GL_SwapBuffers() { record("SDL_GL_SwapBuffers"); }
void SDL_Delay(Uint32 ms) { record("SDL_Delay", {double(ms)}); }

// The reader carries the file name to Mix_LoadWAV_RW; the mixer frees it (freesrc 1).
SDL_RWops *SDL_RWFromFile(const char *file, const char *mode) {
    fake::Busy busy;
    record("SDL_RWFromFile", {}, std::string(file) + ":" + mode);
    SDL_RWops *rw = new SDL_RWops();
    rw->hidden.unknown.data1 = new std::string(file);
    return rw;
}

// ---- SDL_mixer -------------------------------------------------------------
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    record("Mix_OpenAudio", {double(frequency), double(format), double(channels), double(chunksize)});
    return fake::settings.openAudioResult;
}
int Mix_VolumeMusic(int volume) {
    record("Mix_VolumeMusic", {double(volume)});
    return 128;
}
void Mix_HookMusicFinished(void (*hook)()) {
    record("Mix_HookMusicFinished", {hook ? 1.0 : 0.0});
    fake::musicHook = hook;
}
Mix_Music *Mix_LoadMUS(const char *file) {
    fake::Busy busy;
    record("Mix_LoadMUS", {}, file);
    if (fake::isMissing(file)) return nullptr;
    return static_cast<Mix_Music *>(fake::handleFor(file));
}
int Mix_PlayMusic(Mix_Music *music, int loops) {
    fake::Busy busy;
    record("Mix_PlayMusic", {double(loops)}, fake::musicName(music));
    return music ? 0 : -1;
}
int Mix_HaltMusic() {
    record("Mix_HaltMusic");
    if (fake::settings.haltMusicCallsHook) fake::finishMusic();
    return 0;
}
void Mix_FreeMusic(Mix_Music *music) {
    fake::Busy busy;
    record("Mix_FreeMusic", {}, fake::musicName(music));
}
Mix_Chunk *Mix_LoadWAV_RW(SDL_RWops *src, int freesrc) {
    fake::Busy busy;
    std::string *file = src ? static_cast<std::string *>(src->hidden.unknown.data1) : nullptr;
    std::string name = file ? *file : "";
    record("Mix_LoadWAV_RW", {double(freesrc)}, name);
    if (src && freesrc) {
        delete file;
        delete src;
    }
    if (!src || fake::isMissing(name)) return nullptr;
    return static_cast<Mix_Chunk *>(fake::handleFor(name));
}
int Mix_PlayChannelTimed(int channel, Mix_Chunk *chunk, int loops, int ticks) {
    fake::Busy busy;
    record("Mix_PlayChannelTimed", {double(channel), double(loops), double(ticks)}, fake::chunkName(chunk));
    return chunk ? 0 : -1;
}
void Mix_CloseAudio() { record("Mix_CloseAudio"); }
}

// ---- appended: events a program queues itself -----------------------------------
extern "C" int SDL_PushEvent(SDL_Event *event) {
    record("SDL_PushEvent", {double(event ? event->type : 0)});
    if (!event) return -1;
    fake::pushEvent(*event);
    return 0;
}

// ---- appended: what a start with options adds (window, pause, volumes) ----------
extern "C" {
void APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    record("glViewport", {double(x), double(y), double(width), double(height)});
}
void APIENTRY glPixelStorei(GLenum name, GLint value) { record("glPixelStorei", {double(name), double(value)}); }
void APIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *) {
    record("glReadPixels", {double(x), double(y), double(width), double(height), double(format), double(type)});
}
void APIENTRY glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *) {
    record("glDrawPixels", {double(width), double(height), double(format), double(type)});
}
void APIENTRY glPixelZoom(GLfloat x, GLfloat y) { record("glPixelZoom", {x, y}); }
void APIENTRY glRasterPos2f(GLfloat x, GLfloat y) { record("glRasterPos2f", {x, y}); }
void APIENTRY glPushMatrix() { record("glPushMatrix"); }
void APIENTRY glPopMatrix() { record("glPopMatrix"); }

const SDL_VideoInfo *SDL_GetVideoInfo() {
    record("SDL_GetVideoInfo");
    static SDL_VideoInfo info;
    info = SDL_VideoInfo();
    info.current_w = fake::settings.desktopWidth;
    info.current_h = fake::settings.desktopHeight;
    return &info;
}
Uint8 *SDL_GetKeyState(int *numkeys) {
    record("SDL_GetKeyState");
    static Uint8 keys[SDLK_LAST];
    std::fill(keys, keys + SDLK_LAST, Uint8(0));
    for (SDLKey key : fake::settings.heldKeys) keys[key] = 1;
    if (numkeys) *numkeys = SDLK_LAST;
    return keys;
}

int Mix_Volume(int channel, int volume) {
    record("Mix_Volume", {double(channel), double(volume)});
    return 128;
}
void Mix_Pause(int channel) { record("Mix_Pause", {double(channel)}); }
void Mix_Resume(int channel) { record("Mix_Resume", {double(channel)}); }
void Mix_PauseMusic() { record("Mix_PauseMusic"); }
void Mix_ResumeMusic() { record("Mix_ResumeMusic"); }
}

// ---- appended: textures, matrices and clipping for the head-up display -----------
extern "C" {
void APIENTRY glTexCoord2f(GLfloat s, GLfloat t) { record("glTexCoord2f", {s, t}); }
void APIENTRY glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    record("glOrtho", {l, r, b, t, n, f});
}
void APIENTRY glScissor(GLint x, GLint y, GLsizei w, GLsizei h) {
    record("glScissor", {double(x), double(y), double(w), double(h)});
}
GLuint APIENTRY glGenLists(GLsizei range) {
    record("glGenLists", {double(range)});
    return 1;
}
void APIENTRY glNewList(GLuint list, GLenum mode) { record("glNewList", {double(list), double(mode)}); }
void APIENTRY glEndList() { record("glEndList"); }
void APIENTRY glDeleteLists(GLuint list, GLsizei range) { record("glDeleteLists", {double(list), double(range)}); }
void APIENTRY glGenTextures(GLsizei n, GLuint *names) {
    record("glGenTextures", {double(n)});
    for (GLsizei i = 0; i < n; ++i) names[i] = GLuint(7 + i);
}
void APIENTRY glDeleteTextures(GLsizei n, const GLuint *names) {
    record("glDeleteTextures", {double(n), n > 0 ? double(names[0]) : 0.0});
}
void APIENTRY glBindTexture(GLenum target, GLuint name) { record("glBindTexture", {double(target), double(name)}); }
void APIENTRY glTexParameteri(GLenum target, GLenum name, GLint value) {
    record("glTexParameteri", {double(target), double(name), double(value)});
}
void APIENTRY glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border,
                           GLenum format, GLenum type, const GLvoid *) {
    record("glTexImage2D", {double(target), double(level), double(internal), double(w), double(h), double(border),
                            double(format), double(type)});
}

// ---- appended: SDL_ttf, with fonts of fixed-size cells ------------------------------
int TTF_Init() {
    record("TTF_Init");
    return 0;
}
void TTF_Quit() { record("TTF_Quit"); }
TTF_Font *TTF_OpenFont(const char *file, int size) {
    fake::Busy busy;
    record("TTF_OpenFont", {double(size)}, file);
    const auto &files = fake::settings.fontFiles;
    if (std::find(files.begin(), files.end(), file) == files.end()) return nullptr;
    ++fake::openResourceCount;
    return static_cast<TTF_Font *>(fake::handleFor(std::string("font:") + file));
}
void TTF_CloseFont(TTF_Font *font) {
    record("TTF_CloseFont");
    if (font) --fake::openResourceCount;
}
int TTF_FontHeight(const TTF_Font *) { return fake::kFontCellHeight; }
int TTF_SizeText(TTF_Font *, const char *text, int *w, int *h) {
    if (w) *w = int(std::strlen(text)) * fake::kFontCellWidth;
    if (h) *h = fake::kFontCellHeight;
    return 0;
}
SDL_Surface *TTF_RenderText_Blended(TTF_Font *, const char *text, SDL_Color) {
    fake::Busy busy;
    static SDL_PixelFormat format = [] {
        SDL_PixelFormat f = {};
        f.BitsPerPixel = 32;
        f.BytesPerPixel = 4;
        f.Amask = 0xff000000u;
        f.Ashift = 24;
        return f;
    }();
    SDL_Surface *surface = new SDL_Surface();
    surface->format = &format;
    surface->w = int(std::strlen(text)) * fake::kFontCellWidth;
    surface->h = fake::kFontCellHeight;
    surface->pitch = Uint16(surface->w * 4);
    surface->pixels = new Uint32[size_t(surface->w) * size_t(surface->h)];
    std::fill_n(static_cast<Uint32 *>(surface->pixels), size_t(surface->w) * size_t(surface->h), 0xff000000u);
    ++fake::openResourceCount;
    return surface;
}
void SDL_FreeSurface(SDL_Surface *surface) {
    if (!surface) return;
    fake::Busy busy;
    delete[] static_cast<Uint32 *>(surface->pixels);
    delete surface;
    --fake::openResourceCount;
}
}
