#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "app/TurnCaption.h"
#include "replay/ReplayFormat.h"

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

// Watching a replay: the caption says so, and names who played each unit as
// the file says (the seats of a replay are all the file's, so `byComputer`
// says nothing); a file older than format 4 names nobody.
TEST(TurnCaption, AReplayNamesItsPlayersAsItsFileDoes) {
    ReplayHeader recorded{};
    recorded.formatVersion = kReplayFormatVersion;
    recorded.computerUnits = 0x2;
    recorded.level = Level::Hard;
    ReplayHeader older{};
    older.formatVersion = kPauseReplayFormatVersion;
    older.computerUnits = 0x2;  // not in the file: never read

    fake::reset();
    TurnCaption caption, olderCaption;
    caption.forReplay(recorded);
    olderCaption.forReplay(older);
    caption.show(7, 0, false);
    caption.show(7, 1, false);
    olderCaption.show(7, 1, false);
    EXPECT_EQ(fake::describeAll(fake::calls()),
              (std::vector<std::string>{
                  "SDL_WM_SetCaption(\"Vorlakin replay - world 7 - unit 1 (person)\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin replay - world 7 - unit 2 (computer, hard)\", 0)",
                  "SDL_WM_SetCaption(\"Vorlakin replay - world 7 - unit 2\", 0)",
              }));
    fake::reset();
}

}  // namespace
