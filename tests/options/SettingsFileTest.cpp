/*
 * Puts settings files into the test's own folder and checks which start options come out of them,
 * alone and mixed with a command line. The usual path is writeSettings() to prepare the disk,
 * read() to combine the file with the given arguments, then a look at the kind, the problem text
 * and the options. Each writeSettings() replaces the earlier text, so one test can run several
 * cases in the same folder. Where the file is looked for depends on XDG_CONFIG_HOME and HOME:
 * SetUp sets the first anew for each test, but a test that changes HOME must put it back itself.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "OptionsFixture.h"
#include "options/SettingsFile.h"

namespace {

using SettingsTest = OptionsTest;

TEST_F(SettingsTest, EveryKeyIsTheDefaultOfItsOption) {
    // The text mixes the accepted forms: a whole comment line, a blank line, comments after a
    // value begun by ';' or '#', and yes, on and off as other words for true and false.
    writeSettings(
        "# kept by the player\n"
        "window = true\n"
        "size = 800x600   ; the laptop\n"
        "\n"
        "seed = 12345\n"
        "sound = yes\n"
        "music = off\n"
        "music-volume = 30\n"
        "effects-volume = 80  # a little quieter\n"
        "computer = 3\n"
        "level = easy\n"
        "guided = on\n"
        "rounds = 5\n");
    const StartRequest request = read({});
    ASSERT_EQ(request.kind, StartRequest::kPlay) << request.problem;
    const Options &o = request.options;
    EXPECT_FALSE(o.classic);
    EXPECT_TRUE(o.window);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 12345u);
    EXPECT_TRUE(o.sound);
    EXPECT_FALSE(o.music);
    EXPECT_EQ(o.musicVolume, 30);
    EXPECT_EQ(o.effectsVolume, 80);
    // Unit numbers count from 1 and become bits counted from 0, so "computer = 3" sets bit 2,
    // which is 0b100.
    EXPECT_EQ(o.computerUnits, 0b100u);
    EXPECT_EQ(o.computerLevel, Level::Easy);
    EXPECT_TRUE(o.guided);
    EXPECT_EQ(o.rounds, 5);
}

// Precedence is settled option by option: naming a size on the command line replaces the file's
// size but leaves its other settings in force. Each switch given here is the opposite of the
// file's value, so a file that won would be noticed.
TEST_F(SettingsTest, TheCommandLineWins) {
    writeSettings("window = true\nsize = 800x600\nsound = false\nmusic-volume = 10\n");
    const StartRequest request = read({"--fullscreen", "--size", "640x480", "--sound"});
    ASSERT_EQ(request.kind, StartRequest::kPlay) << request.problem;
    EXPECT_FALSE(request.options.window);
    EXPECT_EQ(request.options.width, 640);
    EXPECT_TRUE(request.options.sound);
    EXPECT_EQ(request.options.musicVolume, 10);  // not on the command line: the file's
}

TEST_F(SettingsTest, NoFileOrNoSettingInItIsTheClassicStart) {
    EXPECT_TRUE(read({}).options.classic);  // no folder at all
    writeSettings("");
    EXPECT_TRUE(read({}).options.classic);
    writeSettings("# window = true\n; nothing here yet\n\n");
    EXPECT_TRUE(read({}).options.classic);
    // classic means that nothing was asked for, not that the values equal the defaults. Full
    // screen is the default anyway, yet writing it down ends the classic start.
    writeSettings("window = false\n");  // the classic value, but asked for
    EXPECT_FALSE(read({}).options.classic);
}

TEST_F(SettingsTest, ABadLineIsNamedByFileAndLine) {
    // The zero byte sits inside the second line, so the array's size has to be used: building a
    // string from the bare pointer would stop at that byte and lose it.
    const char withZero[] = "window = true\nsize = 800x600\0\n";
    // Blank lines count towards the line number, as the ":3" for "window = maybe" shows. A
    // well-formed section header is not refused itself; the first setting below it is, hence ":2"
    // for "[display]", while the unclosed "[broken" is named on its own line. The "\r\n" case
    // passes its first line, so a carriage return at the end is no part of the value.
    const std::pair<std::string, std::string> cases[] = {
        {"window = true\nsize = 0x0\n", ":2: size must be WIDTHxHEIGHT"},
        {"volume = 5\n", ":1: unknown setting 'volume' (known: window, size, seed, sound, music"},
        {"record = game.rec\n", ":1: unknown setting 'record'"},
        {"speed = 2\n", ":1: unknown setting 'speed'"},
        {"Window = true\n", ":1: unknown setting 'Window'"},
        {"window\n", ":1: expected 'name = value'"},
        {"\n\nwindow = maybe\n", ":3: window must be true or false"},
        {"seed = -1\n", ":1: seed must be a whole number"},
        {"guided = 2\n", ":1: guided must be true or false"},
        {"rounds = 1001\n", ":1: rounds must be a whole number from 0 to 1000"},
        {"music-volume =\n", ":1: music-volume must be a whole number from 0 to 100 (percent), not ''"},
        {"[display]\nwindow = true\n", ":2: the settings have no sections"},
        {"window = true\nsize = 800x600\n[broken\n", ":3: expected 'name = value'"},
        {"window = true\r\nsize = 1x99999\r\n", ":2: size must be"},
        {"window = " + std::string(300, 'x') + "\n", ":1: line longer than 190 characters"},
        {std::string(withZero, sizeof withZero - 1), ":2: a zero byte"},
    };
    for (const auto &c : cases) {
        writeSettings(c.first);
        // The command line is a good one and even sets the same option as some of the files, but
        // it does not rescue a bad file.
        const StartRequest request = read({"--window"});
        ASSERT_EQ(request.kind, StartRequest::kRefuse) << c.first;
        // rfind() with position 0 matches only at the start, so the problem must begin with the
        // full path and line number; what follows the expected text is left open.
        EXPECT_EQ(request.problem.rfind(settingsPath() + c.second, 0), 0u) << request.problem;
        EXPECT_TRUE(fake::calls().empty());
    }
}

TEST_F(SettingsTest, AFileThatIsNoSettingsFileIsRefusedNotWaitedOn) {
    mkdir((folder + "/config").c_str(), 0755);
    mkdir((folder + "/config/vorlakin").c_str(), 0755);
    const std::string path = settingsPath();

    // A folder takes the place of the file under the same name. It must be removed again before
    // the pipe can be made there, and the pipe before the regular file.
    mkdir(path.c_str(), 0755);
    EXPECT_EQ(read({}).problem, path + ": is a folder, not a settings file");
    rmdir(path.c_str());

    mkfifo(path.c_str(), 0644);  // nobody writes to it: opening it would wait for ever
    EXPECT_EQ(read({}).problem, path + ": is not a regular file");
    unlink(path.c_str());

    // One byte above the limit is the smallest size that has to be refused.
    writeSettings(std::string(kMaxSettingsFileBytes + 1, '#'));
    EXPECT_EQ(read({}).problem, path + ": is larger than 64 KiB: no settings file");
}

// A settings file the system will not let be looked at holds no settings:
// the plain start starts as it always has, and a start with options goes on
// with them alone after one line. (A folder that may not be searched is the
// usual cause; root may search any, so a loop of links and a name too long
// stand in for it, and the folder itself when not root.)
TEST_F(SettingsTest, ASettingsFileThatCannotBeReadIsNotUsed) {
    mkdir((folder + "/config").c_str(), 0755);
    // Each case makes the lookup fail in its own way: a link named vorlakin that points to itself,
    // a folder name of 300 characters where common file systems allow 255, and a parent folder
    // with all its permissions taken away.
    const struct {
        const char *name;
        std::function<void()> make;
        const char *error;
    } cases[] = {
        {"loop of links", [this] { symlink("vorlakin", (folder + "/config/vorlakin").c_str()); }, "Too many levels"},
        {"name too long",
         [this] { setenv("XDG_CONFIG_HOME", (folder + "/" + std::string(300, 'n')).c_str(), 1); }, "File name too long"},
        {"folder not searchable",
         [this] {
             mkdir((folder + "/config/vorlakin").c_str(), 0755);
             writeFile(settingsPath(), "window = true\n");
             chmod((folder + "/config").c_str(), 0);
         },
         "Permission denied"},
    };
    for (const auto &c : cases) {
        // Skipped before make() runs, because root passes the permission check and the file would
        // then be read.
        if (std::string(c.name) == "folder not searchable" && geteuid() == 0) continue;
        c.make();
        testing::internal::CaptureStderr();
        const StartRequest plain = read({});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        ASSERT_EQ(plain.kind, StartRequest::kPlay) << c.name;
        EXPECT_TRUE(plain.options.classic) << c.name;

        testing::internal::CaptureStderr();
        // The same obstacle is still in place; only the arguments differ. The size shows that the
        // command line was obeyed, and the window stays off although the file in the last case
        // asks for it.
        const StartRequest withOptions = read({"--size", "800x600"});
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(withOptions.kind, StartRequest::kPlay) << c.name;
        EXPECT_FALSE(withOptions.options.window) << c.name;  // nothing taken from the file
        EXPECT_EQ(withOptions.options.width, 800) << c.name;
        EXPECT_NE(said.find(c.error), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find("the settings file is not used"), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_TRUE(fake::calls().empty());
        // Permissions come back first, since nothing below the locked folder can be reached
        // without them. The looping link must go before the later case makes a real folder of that
        // name. unlink() fails on a folder or a missing name, which does no harm here.
        chmodAll(folder);
        unlink((folder + "/config/vorlakin").c_str());
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
}

TEST_F(SettingsTest, TheFileIsFoundWhereTheDesktopKeepsSettings) {
    const char *home = std::getenv("HOME");
    // A copy is taken because the setenv() below may invalidate the text that getenv() pointed to.
    const std::string savedHome = home ? home : "";
    setenv("HOME", (folder + "/home").c_str(), 1);

    // Neither folder exists yet: the path is worked out from the environment alone, with no need
    // for the file to be there.
    EXPECT_EQ(settingsFilePath(), folder + "/config/vorlakin/settings");
    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored, as the desktop's rules say
    EXPECT_EQ(settingsFilePath(), folder + "/home/.config/vorlakin/settings");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsFilePath(), folder + "/home/.config/vorlakin/settings");

    mkdir((folder + "/home").c_str(), 0755);
    mkdir((folder + "/home/.config").c_str(), 0755);
    mkdir((folder + "/home/.config/vorlakin").c_str(), 0755);
    writeFile(folder + "/home/.config/vorlakin/settings", "size = 1024x768\n");
    EXPECT_EQ(read({}).options.width, 1024);

    // With both variables gone there is no place to look, which counts as having no settings and
    // is not refused.
    unsetenv("HOME");
    EXPECT_EQ(settingsFilePath(), "");
    EXPECT_TRUE(read({}).options.classic);

    // TearDown leaves HOME alone, so it is restored here. The checks above are EXPECTs, which let
    // the test run on to this line even when one of them fails. A HOME that was unset at the start
    // stays unset.
    if (home) setenv("HOME", savedHome.c_str(), 1);
}

// A world or guided play kept in the settings does not stop a replay, which brings its own.
TEST_F(SettingsTest, AKeptSeedGivesWayToARecordedGame) {
    // A replay's file is checked while the request is read, so it has to exist for the start to be
    // accepted.
    writeFile(folder + "/game.rec", "recorded");
    writeSettings("seed = 77\nguided = true\nrounds = 4\n");
    const StartRequest request = read({"--replay", folder + "/game.rec"});
    ASSERT_EQ(request.kind, StartRequest::kPlay) << request.problem;
    EXPECT_FALSE(request.options.seedGiven);
    EXPECT_FALSE(request.options.guided);  // the recording says how it was played
    EXPECT_EQ(request.options.rounds, 0);
    // Recording starts a new game, which still needs a world, so here the kept seed counts.
    EXPECT_TRUE(read({"--record", folder + "/new.rec"}).options.seedGiven);
}

// The recording holds every key, the computer's too; a level kept for games
// with the computer waits for one.
TEST_F(SettingsTest, AKeptComputerGivesWayToARecordedGame) {
    writeFile(folder + "/game.rec", "recorded");
    writeSettings("computer = all\nlevel = hard\n");
    const StartRequest replay = read({"--verify", folder + "/game.rec"});
    ASSERT_EQ(replay.kind, StartRequest::kPlay) << replay.problem;
    EXPECT_EQ(replay.options.computerUnits, 0u);
    // This replaces the whole file, so "computer = all" is gone and the level stands alone. The
    // same level given as --level without --computer would be refused.
    writeSettings("level = hard\n");
    const StartRequest alone = read({});
    ASSERT_EQ(alone.kind, StartRequest::kPlay) << alone.problem;
    EXPECT_EQ(alone.options.computerUnits, 0u);
}

}  // namespace
