#pragma once

// A recording stand-in for the GL, GLU, SDL, SDL_mixer and SDL_ttf functions
// the game calls. Test programs link it in place of the real libraries: every
// call is appended to a log that a test can compare exactly, and the few calls
// that answer something answer what the test configured.
//
// One source a library: FakeGl.cpp (GL and GLU), FakeSdl.cpp, FakeMixer.cpp,
// FakeFonts.cpp (SDL_ttf), around the log and configuration of FakePlatform.cpp.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

namespace fake {

struct Call {
    std::string name;          // e.g. "glVertex2f"
    std::vector<double> args;  // numeric arguments, floats widened exactly
    std::string text;          // a string argument (file name, caption), if any
};

// What the stand-in answers; reset() restores these defaults.
struct Config {
    int initResult = 0;                          // SDL_Init
    int openAudioResult = 0;                     // Mix_OpenAudio
    bool videoModeFails = false;                 // SDL_SetVideoMode returns null
    std::string videoDriver = "x11";             // SDL_VideoDriverName
    std::string error = "fake error";            // SDL_GetError
    std::string extensions = "GL_ARB_multitexture GL_EXT_bgra";  // glGetString(GL_EXTENSIONS)
    std::vector<std::string> missingFiles;       // loads of these return null
    int mouseX = 500, mouseY = 500;              // SDL_GetMouseState
    Uint8 mouseButtons = 0;
    bool haltMusicCallsHook = false;            // Mix_HaltMusic calls the finished hook, as some mixers do
    bool recordCalls = true;                    // off: calls answer as usual but leave no log (long runs)
    std::string recordOnly;                     // not empty: only calls whose names start with it are logged
    int desktopWidth = 1280, desktopHeight = 1024;  // SDL_GetVideoInfo's current_w and current_h
    std::vector<SDLKey> heldKeys;               // what SDL_GetKeyState reports held
    int videoModeFailures = 0;                  // when videoModeFails is off: this many SDL_SetVideoMode calls fail first
    std::vector<std::string> fontFiles;         // TTF_OpenFont opens only these (default: none)
};

Config &config();
void reset();  // clears the log, the event queue and the configuration
// True while the stand-in is at work on a call (recording it, making a
// handle): a count of the game's own heap allocations leaves those out.
bool busy();

const std::vector<Call> &calls();
std::vector<Call> callsNamed(const std::string &name);
std::vector<Call> callsStartingWith(const std::string &prefix);  // "gl", "Mix_", ...
void clearCalls();
// "glVertex2f(0.5, 0.25)", "Mix_LoadWAV_RW(\"Fire.wav\", 1)"; whole numbers in full,
// others as %.9g, which tells every float apart.
std::string describe(const Call &call);
std::vector<std::string> describeAll(const std::vector<Call> &calls);

// ---- SDL's event queue (FakeSdl.cpp) ----
void pushEvent(const SDL_Event &event);  // queued for SDL_PollEvent
// Queued with the pointer state SDL reports from the moment it is polled on
// (config().mouseX, mouseY and mouseButtons change then), as a real queue
// carries the pointer's movements along with the events.
void pushEventWithPointer(const SDL_Event &event, int x, int y, Uint8 buttons);
// SDL_KEYDOWN or SDL_KEYUP, as SDL fills it. Inline, for it needs nothing of
// the stand-in: a program on the real SDL builds its key events with it too.
inline SDL_Event keyEvent(Uint8 type, SDLKey key) {
    SDL_Event e = {};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}
void pushKey(Uint8 type, SDLKey key);
size_t pendingEvents();

// ---- the mixer (FakeMixer.cpp) ----
// The file name a chunk or music handle was loaded from ("" for null).
std::string chunkName(const Mix_Chunk *chunk);
std::string musicName(const Mix_Music *music);
// Calls the installed music-finished hook, as the mixer's audio thread would.
void finishMusic();

// ---- the fonts (FakeFonts.cpp) ----
// The stand-in's fonts: every glyph a cell this wide and high, fully covered.
constexpr int kFontCellWidth = 8;
constexpr int kFontCellHeight = 16;
// Fonts opened and surfaces made and not yet closed or freed.
int openResources();

}  // namespace fake
