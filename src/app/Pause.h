#pragma once

#include <vector>

struct Display;

// The window's side of a pause. The pause itself is the game's state, taken
// at a definite step from the input (Session::paused): while paused no frame
// runs, so the world stands still. Here is what the player sees and hears
// meanwhile: the sound paused, the pointer given back (when the game reads
// the mouse), and the picture shown when the pause began, drawn again from a
// copy when the window must be drawn again (exposed, resized, switched).
// On resuming the pointer goes back to its centre, so nothing done while
// paused turns the camera.
class PauseScreen {
public:
    // `display`: the window shown in; `sound`: an audio device is open;
    // `pointer`: the game hides and reads the pointer.
    PauseScreen(const Display &display, bool sound, bool pointer)
        : display_(display), sound_(sound), pointer_(pointer) {}

    void pause();
    void resume();
    bool paused() const { return paused_; }
    // The kept picture again, after the window was exposed, resized or switched.
    void redraw();
    // The window lost or gained the keyboard (Display::focused already says
    // which): the pointer shown and left alone, or hidden and put back at the
    // centre, unless a pause has it shown already.
    void focusChanged();

private:
    struct KeptPicture {
        int width = 0, height = 0;  // pixels
        std::vector<unsigned char> pixels;  // RGB rows from the bottom
    };

    void keepPicture();

    const Display &display_;
    bool sound_, pointer_;
    bool paused_ = false;
    KeptPicture kept_;
};
