// What watching a replay takes from its file: the screen it was recorded on
// and who played. A file older than format 4 holds neither, and then the
// screen asked for is kept and nobody is named.

#include <gtest/gtest.h>

#include "app/ReplayPlayers.h"
#include "app/ReplayRun.h"
#include "options/Options.h"

namespace {

ReplayHeader recorded(int format) {
    ReplayHeader header{};
    header.formatVersion = format;
    header.window = true;
    header.width = 1024;
    header.height = 768;
    header.computerUnits = 0b1010;  // the computer at units 2 and 4
    header.level = Level::Easy;
    return header;
}

TEST(ReplayPlayersTest, TheDisplayNamesWhoPlayedOrNobody) {
    EXPECT_EQ(replayBanner(recorded(kReplayFormatVersion), 4),
              "Replay\nUnit 1: person\nUnit 2: computer, easy\nUnit 3: person\nUnit 4: computer, easy");
    EXPECT_EQ(replayBanner(recorded(kPauseReplayFormatVersion), 4), "Replay\n(its players were not recorded)");
    for (int unit = 0; unit < 4; ++unit) {
        const bool computer = unit % 2 == 1;
        EXPECT_EQ(controllerOfUnit(recorded(kReplayFormatVersion), unit),
                  computer ? Controller::Computer : Controller::Player);
        // Never a player when the file does not say: a computer's unit would be called one.
        EXPECT_EQ(controllerOfUnit(recorded(kPauseReplayFormatVersion), unit), Controller::Unrecorded);
    }
}

TEST(ReplayPlayersTest, OpensOnTheRecordedScreenUnlessAnotherIsAsked) {
    struct Case {
        int format;
        bool asked;  // --window, --fullscreen or --size on the command line
        bool window;
        int width;
    };
    const Case cases[] = {
        {kReplayFormatVersion, false, true, 1024},
        {kReplayFormatVersion, true, false, 800},
        {kPauseReplayFormatVersion, false, false, 800},
        {kClassicReplayFormatVersion, false, false, 800},
    };
    for (const Case &c : cases) {
        Options options;
        options.width = 800;
        options.height = 600;
        options.screenGiven = c.asked;
        useRecordedScreen(recorded(c.format), options);
        EXPECT_EQ(options.window, c.window) << c.format << " " << c.asked;
        EXPECT_EQ(options.width, c.width) << c.format << " " << c.asked;
        EXPECT_EQ(options.height, c.width == 1024 ? 768 : 600) << c.format << " " << c.asked;
    }
}

}  // namespace
