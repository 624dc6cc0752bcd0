#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "app/TurnCaption.h"

namespace {

// Set at the first turn and when the world, the unit or its player
// changes, never again for the same: a window manager redraws its title
// bar on every set.
TEST(TurnCaption, NamesTheTurnAndItsPlayerOnlyWhenTheyChange) {
    fake::reset();
    constexpr uint64_t kLast = 18446744073709551615ull;
    TurnCaption caption;
    caption.show(kLast, 0, false);
    caption.show(kLast, 0, false);
    caption.show(kLast, 1, true);
    caption.show(kLast, 1, true);
    caption.show(kLast, 3, false);
    caption.show(kLast, 0, false);
    caption.show(0, 0, false);  // a guided match's next world (numbers wrap)
    caption.show(0, 0, false);
    caption.show(0, 0, false, true);  // the recording lost: said once, and from then on
    caption.show(0, 0, false, true);
    caption.show(0, 1, false, true);
    EXPECT_EQ(fake::describeAll(fake::calls()),
              (std::vector<std::string>{
                  "SDL_WM_SetCaption(\"Vorlakin - world 18446744073709551615 - unit 1 (player)\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin - world 18446744073709551615 - unit 2 (computer)\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin - world 18446744073709551615 - unit 4 (player)\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin - world 18446744073709551615 - unit 1 (player)\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin - world 0 - unit 1 (player)\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin - world 0 - unit 1 (player) - recording lost\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin - world 0 - unit 2 (player) - recording lost\", 0)",
              }));
    fake::reset();
}

}  // namespace
