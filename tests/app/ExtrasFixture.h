#pragma once

#include "../shell/ShellFixture.h"
#include "options/Options.h"
#include "app/Display.h"

// A start with options: the shell's own state for it reset around each test,
// so that the classic start's tests keep finding it as it was.
class ExtrasTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        unsetenv("SDL_VIDEODRIVER");
    }

    // The window of a start with options, as main owns one.
    Display display;

    // Options as a player's command line leaves them.
    static Options asked(bool window, int width, int height) {
        Options options;
        options.classic = false;
        options.window = window;
        options.width = width;
        options.height = height;
        options.sizeGiven = true;
        return options;
    }

    static std::vector<std::string> described(const std::string &name) {
        return fake::describeAll(fake::callsNamed(name));
    }

    // The index of the first call of that name, or -1.
    static int firstCall(const std::string &name) {
        const auto &all = fake::calls();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].name == name) return int(i);
        return -1;
    }
};

// SDL's mode flags the game asks for.
constexpr Uint32 kFullScreenFlags = SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF | SDL_FULLSCREEN;
constexpr Uint32 kWindowFlags = SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF | SDL_RESIZABLE;

inline std::string videoMode(int width, int height, Uint32 flags) {
    return "SDL_SetVideoMode(" + std::to_string(width) + ", " + std::to_string(height) + ", 32, " +
           std::to_string(flags) + ")";
}
