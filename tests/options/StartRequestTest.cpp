/*
 * Runs tables of command lines through read() and compares the resulting request with what each
 * one should give: a game with certain options, a refusal with a certain message, or an answer
 * such as the help text. Further tests cover the streams and exit statuses of
 * answerWithoutPlaying(), the folder that relative names belong to, and the conversion from
 * percent to mixer level. The tables lean on a fixture that puts a recording and an empty folder
 * on disk first, because file names are checked while the request is read. The fake platform's
 * call list is cleared before each table row that checks it, so a stray call is blamed on the
 * right command line.
 */
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <limits>

#include "OptionsFixture.h"
#include "shell/PrintableName.h"

namespace {

// A good command line: what it asks for.
struct GoodCase {
    std::vector<std::string> args;
    // A std::function and not a plain function pointer, so that a check can capture the fixture
    // and compare paths with the test's folder.
    std::function<void(const Options &)> check;
};

// A bad one: the words that must name the problem.
struct BadCase {
    std::vector<std::string> args;
    // Only a part of the full problem text, looked for anywhere in it. A '%' here stands for the
    // test's folder, just as in the arguments.
    std::string message;
};

// Adds the two things on disk that the file options need: game.rec, which can be replayed,
// verified or recorded over, and games, which serves both as a folder to record into and as a
// wrong target.
class CommandLineTable : public OptionsTest {
protected:
    void SetUp() override {
        // The base has to run first: it creates the folder and fills in its name, and without that
        // the paths below would start at the root of the file system.
        OptionsTest::SetUp();
        writeFile(folder + "/game.rec", "recorded");
        mkdir((folder + "/games").c_str(), 0755);
    }
};

TEST_F(CommandLineTable, NothingAskedIsTheClassicStart) {
    const StartRequest request = read({});
    ASSERT_EQ(request.kind, StartRequest::kPlay);
    const Options &o = request.options;
    EXPECT_TRUE(o.classic);
    EXPECT_FALSE(o.window);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 1024);
    EXPECT_FALSE(o.seedGiven);
    EXPECT_TRUE(o.sound);
    EXPECT_TRUE(o.music);
    // The default is checked on the mixer's scale: 64 is half of 128, which only a volume of 50
    // percent gives. The effects at 128 are at 100 percent.
    EXPECT_EQ(mixerLevel(o.musicVolume), 64);
    EXPECT_EQ(mixerLevel(o.effectsVolume), 128);
    EXPECT_TRUE(o.recordPath.empty() && o.replayPath.empty() && o.verifyPath.empty());
}

TEST_F(CommandLineTable, GoodFormsOfEveryOption) {
    // This is 2^64 - 1, or 18446744073709551615, the largest seed accepted. One more is in the
    // table of bad input.
    const uint64_t largest = std::numeric_limits<uint64_t>::max();
    // When an option is repeated or contradicted, the last one wins, so several rows come in both
    // orders. The sizes touch the pixel limit exactly: 7680 x 4320 and 8192 x 4050 both make
    // 33177600. The bad table holds their neighbours one column or one row larger.
    const std::vector<GoodCase> cases = {
        {{"--window"}, [](const Options &o) { EXPECT_TRUE(o.window); }},
        {{"--window", "--fullscreen"}, [](const Options &o) { EXPECT_FALSE(o.window); }},
        {{"--fullscreen", "--window"}, [](const Options &o) { EXPECT_TRUE(o.window); }},
        {{"--window=false"}, [](const Options &o) { EXPECT_FALSE(o.window); }},
        {{"--size", "800x600"},
         [](const Options &o) {
             EXPECT_EQ(o.width, 800);
             EXPECT_EQ(o.height, 600);
             EXPECT_FALSE(o.window);  // a size alone is full screen at that size
         }},
        {{"--size=1x8192", "--window"},
         [](const Options &o) {
             // Both ends of the range for a side in one size: 1 is the smallest, 8192 the largest,
             // and the product is far below the pixel limit.
             EXPECT_EQ(o.width, 1);
             EXPECT_EQ(o.height, 8192);
         }},
        {{"--size=7680x4320"}, [](const Options &o) { EXPECT_EQ(o.width, 7680); }},
        {{"--size=8192x4050"}, [](const Options &o) { EXPECT_EQ(o.height, 4050); }},
        {{"--size", "640x480", "--size", "1024x768"}, [](const Options &o) { EXPECT_EQ(o.width, 1024); }},
        {{"--seed", "0"},
         [](const Options &o) {
             // Zero is a real seed, so the value alone cannot tell whether one was given; that is
             // what seedGiven is for.
             EXPECT_TRUE(o.seedGiven);
             EXPECT_EQ(o.seed, 0u);
         }},
        {{"--seed=18446744073709551615"}, [largest](const Options &o) { EXPECT_EQ(o.seed, largest); }},
        {{"--seed", "007"}, [](const Options &o) { EXPECT_EQ(o.seed, 7u); }},
        {{"--no-sound"}, [](const Options &o) { EXPECT_FALSE(o.sound); }},
        {{"--no-sound", "--sound"}, [](const Options &o) { EXPECT_TRUE(o.sound); }},
        {{"--no-music"},
         [](const Options &o) {
             // Music and sound are separate switches: turning off the music leaves the rest of the
             // sound on.
             EXPECT_FALSE(o.music);
             EXPECT_TRUE(o.sound);
         }},
        {{"--music-volume", "0", "--effects-volume", "100"},
         [](const Options &o) {
             // Both ends of the percent range are allowed. A volume of 0 is a value like any other
             // and does not clear the music switch.
             EXPECT_EQ(o.musicVolume, 0);
             EXPECT_EQ(o.effectsVolume, 100);
         }},
        {{"--effects-volume=37"}, [](const Options &o) { EXPECT_EQ(o.effectsVolume, 37); }},
        {{"--record", "%/new.rec", "--seed", "9"},
         [this](const Options &o) {
             // The file does not exist and need not: for a recording it is enough that its folder
             // is there.
             EXPECT_EQ(o.recordPath, folder + "/new.rec");
             EXPECT_EQ(o.seed, 9u);
         }},
        {{"--record", "%/game.rec"}, [this](const Options &o) { EXPECT_EQ(o.recordPath, folder + "/game.rec"); }},
        {{"--replay", "%/game.rec", "--speed", "16"},
         [this](const Options &o) {
             // 16 is the highest speed; 17 is refused in the other table.
             EXPECT_EQ(o.replayPath, folder + "/game.rec");
             EXPECT_EQ(o.replaySpeed, 16);
         }},
        {{"--replay=%/game.rec"},
         [](const Options &o) {
             // Without --speed a replay runs at 1. The option is refused without --replay, so the
             // default matters here alone.
             EXPECT_EQ(o.replaySpeed, 1);
             EXPECT_FALSE(o.screenGiven);  // the replay opens on its recorded screen
         }},
        {{"--replay", "%/game.rec", "--fullscreen"}, [](const Options &o) { EXPECT_TRUE(o.screenGiven); }},
        {{"--size", "800x600", "--replay", "%/game.rec"}, [](const Options &o) { EXPECT_TRUE(o.screenGiven); }},
        {{"--verify", "%/game.rec"}, [this](const Options &o) { EXPECT_EQ(o.verifyPath, folder + "/game.rec"); }},
        {{"--computer", "2,4"},
         [](const Options &o) {
             EXPECT_EQ(o.computerUnits, 0b1010u);  // the player's units 2 and 4 are units 1 and 3
             EXPECT_EQ(o.computerLevel, Level::Normal);
         }},
        {{"--computer", "4,1", "--level", "hard"},
         [](const Options &o) {
             // The order of the list does not matter: 4 sets bit 3 and 1 sets bit 0, together
             // 0b1001.
             EXPECT_EQ(o.computerUnits, 0b1001u);
             EXPECT_EQ(o.computerLevel, Level::Hard);
         }},
        {{"--computer=all", "--level=easy"},
         [](const Options &o) {
             // "all" gives the same four bits as "1,2,3,4" in the next row.
             EXPECT_EQ(o.computerUnits, 0b1111u);
             EXPECT_EQ(o.computerLevel, Level::Easy);
         }},
        {{"--computer", "1,2,3,4"}, [](const Options &o) { EXPECT_EQ(o.computerUnits, 0b1111u); }},
        {{"--guided"},
         [](const Options &o) {
             // No number of rounds means 0, which stands for playing until Escape and not for an
             // empty game.
             EXPECT_TRUE(o.guided);
             EXPECT_EQ(o.rounds, 0);
             EXPECT_FALSE(o.classic);
         }},
        {{"--guided", "--no-guided"}, [](const Options &o) { EXPECT_FALSE(o.guided); }},
        {{"--guided", "--rounds", "3"}, [](const Options &o) { EXPECT_EQ(o.rounds, 3); }},
        {{"--guided", "--rounds=0"}, [](const Options &o) { EXPECT_EQ(o.rounds, 0); }},
        {{"--rounds", "1000", "--guided"}, [](const Options &o) { EXPECT_EQ(o.rounds, 1000); }},
        {{"--host", "4000"},
         [](const Options &o) {
             // A lone number after --host is the port, and the address stays empty.
             EXPECT_EQ(o.network, Options::Network::Host);
             EXPECT_EQ(o.endpoint.host, "");  // every address
             EXPECT_EQ(o.endpoint.port, 4000);
             // Two is the default as well as the smallest number of players that --players
             // accepts.
             EXPECT_EQ(o.players, 2);
         }},
        {{"--host", "127.0.0.1:65535", "--players", "4", "--guided", "--rounds", "2"},
         [](const Options &o) {
             // The last ':' part is the port, here at its upper limit of 65535. Guided play and
             // its rounds may be chosen by a host, while --join and --watch leave such choices to
             // it.
             EXPECT_EQ(o.endpoint.host, "127.0.0.1");
             EXPECT_EQ(o.endpoint.port, 65535);
             EXPECT_EQ(o.players, 4);
         }},
        {{"--join", "game-box.example"},
         [](const Options &o) {
             // After --join a lone word is the host, the reverse of --host, and the port falls
             // back to kDefaultPort.
             EXPECT_EQ(o.network, Options::Network::Join);
             EXPECT_EQ(o.endpoint.host, "game-box.example");
             EXPECT_EQ(o.endpoint.port, kDefaultPort);
         }},
        {{"--join", "10.1.2.3:1", "--computer", "all", "--record", "%/net.rec"},
         [](const Options &o) { EXPECT_EQ(o.endpoint.port, 1); }},
        {{"--watch", "localhost:27183"}, [](const Options &o) { EXPECT_EQ(o.network, Options::Network::Watch); }},
    };
    for (const GoodCase &c : cases) {
        // Calls left from an earlier row would otherwise be counted against this one.
        fake::reset();
        const std::string line = testing::PrintToString(c.args);
        const StartRequest request = read(c.args);
        // ASSERT ends the whole test at the first refused row, since its options would mean
        // nothing to check(). The line and the problem are printed to tell which row it was.
        ASSERT_EQ(request.kind, StartRequest::kPlay) << line << ": " << request.problem;
        // Every row gives at least one option, and that alone ends the classic start, even where
        // the value is the default, as with "--window=false".
        EXPECT_FALSE(request.options.classic) << line;
        c.check(request.options);
        EXPECT_TRUE(fake::calls().empty()) << line;
    }
}

TEST_F(CommandLineTable, HelpAndVersionAnswerWithoutLookingFurther) {
    const std::vector<std::pair<std::vector<std::string>, StartRequest::Kind>> cases = {
        {{"--help"}, StartRequest::kHelp},
        {{"-h"}, StartRequest::kHelp},
        {{"--size", "0x0", "--help"}, StartRequest::kHelp},  // values are checked only for a game
        {{"--version"}, StartRequest::kVersion},
    };
    // This line has no '=' and would be refused in a game, so a help or version answer proves that
    // the file was left unread.
    writeSettings("no such line\n");  // nor is the settings file read
    for (const auto &c : cases) EXPECT_EQ(read(c.first).kind, c.second) << testing::PrintToString(c.first);
    EXPECT_TRUE(fake::calls().empty());
}

TEST_F(CommandLineTable, BadInputIsRefusedInOneLineBeforeAnythingStarts) {
    // A regular file used as a folder in a path makes the system answer "Not a directory", a
    // different case from a folder that is missing.
    writeFile(folder + "/plain-file", "x");
    // Nobody holds the other end of this pipe, so a plain open() would block. The rows that use it
    // have to be refused by looking at the kind of file first.
    mkfifo((folder + "/pipe").c_str(), 0644);
    // Numbers are plain digits in full: a sign, a space, "0x" or a decimal point is refused, and
    // so is a value too large for its type, which must not wrap round into range. Words and the
    // 'x' of a size are matched with their case. Rows with two options check the pairs that
    // exclude or need each other.
    const std::vector<BadCase> cases = {
        {{"--foo"}, "unknown option '--foo'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--WINDOW"}, "unknown option '--WINDOW'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--window", "extra"}, "unexpected argument 'extra'"},
        {{"--", "--window"}, "unexpected argument '--window'"},
        {{"--window=maybe"}, "--window must be true or false"},
        {{"--help=no"}, "--help takes no value"},
        {{"--version=2"}, "--version takes no value"},
        {{"--size"}, "--size needs a value (WxH)"},
        {{"--size", "0x0"}, "--size must be WIDTHxHEIGHT"},
        {{"--size", "8193x600"}, "each from 1 to 8192, at most 33177600 pixels in all (7680x4320; like 800x600), not '8193x600'"},
        {{"--size", "800x8193"}, "not '800x8193'"},
        {{"--size", "16384x16384"}, "not '16384x16384'"},
        {{"--size", "8192x4051"}, "not '8192x4051'"},  // one row more than the pixels allowed
        {{"--size", "7681x4320"}, "not '7681x4320'"},
        {{"--size", "800"}, "not '800'"},
        {{"--size", "800x"}, "not '800x'"},
        {{"--size", "x600"}, "not 'x600'"},
        {{"--size", "800X600"}, "not '800X600'"},
        {{"--size", "800x600x2"}, "not '800x600x2'"},
        {{"--size", "-800x600"}, "not '-800x600'"},
        {{"--size", "99999999999999999999x1"}, "--size must be"},
        {{"--seed"}, "--seed needs a value (N)"},
        {{"--seed", "-5"}, "--seed must be a whole number from 0 to 18446744073709551615, not '-5'"},
        {{"--seed", "abc"}, "not 'abc'"},
        {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
        {{"--seed", "0x10"}, "not '0x10'"},
        {{"--seed", "+5"}, "not '+5'"},
        {{"--seed", " 5"}, "not ' 5'"},
        {{"--seed", "5 "}, "not '5 '"},
        {{"--seed="}, "--seed needs a value"},
        {{"--seed", "1.5"}, "not '1.5'"},
        {{"--music-volume", "101"}, "--music-volume must be a whole number from 0 to 100 (percent), not '101'"},
        {{"--music-volume", "-1"}, "not '-1'"},
        {{"--music-volume", "50%"}, "not '50%'"},
        {{"--effects-volume", "1000"}, "--effects-volume must be"},
        {{"--speed", "2"}, "--speed works only with --replay"},
        {{"--replay", "%/game.rec", "--speed", "0"}, "--speed must be a whole number from 1 to 16, not '0'"},
        {{"--replay", "%/game.rec", "--speed", "17"}, "not '17'"},
        {{"--record"}, "--record needs a value (FILE)"},
        {{"--record", ""}, "--record needs a file name"},
        {{"--record", "--window"}, "--record must be a file name, not '--window'"},
        {{"--record", "%/missing/game.rec"}, "the folder '%/missing' does not exist"},
        {{"--record", "%/games"}, "--record '%/games': it is a folder"},
        {{"--record", "%/plain-file/game.rec"}, "Not a directory"},
        {{"--record", "%/pipe"}, "it is not a regular file"},
        {{"--replay", "%/missing.rec"}, "--replay '%/missing.rec': No such file or directory"},
        {{"--replay", "%/games"}, "--replay '%/games': it is a folder"},
        {{"--replay", "%/pipe"}, "it is not a regular file"},
        {{"--verify", "%/missing.rec"}, "--verify '%/missing.rec': No such file or directory"},
        {{"--verify", "%/games"}, "it is a folder"},
        {{"--record", "%/new.rec", "--replay", "%/game.rec"}, "--record and --replay cannot be used together"},
        {{"--replay", "%/game.rec", "--verify", "%/game.rec"}, "--replay and --verify cannot be used together"},
        {{"--record", "%/new.rec", "--verify", "%/game.rec"}, "--record and --verify cannot be used together"},
        {{"--seed", "1", "--replay", "%/game.rec"}, "--seed cannot be used with --replay"},
        {{"--seed", "1", "--verify", "%/game.rec"}, "--seed cannot be used with --verify"},
        {{"--computer"}, "--computer needs a value (LIST)"},
        {{"--computer", "0"}, "--computer must be 'all' or unit numbers from 1 to 4, each once, comma-separated"},
        {{"--computer", "5"}, "not '5'"},
        {{"--computer", "2,,3"}, "not '2,,3'"},
        {{"--computer", "2,3,"}, "not '2,3,'"},
        {{"--computer", ",2"}, "not ',2'"},
        {{"--computer", "2,2"}, "not '2,2'"},
        {{"--computer", "none"}, "not 'none'"},
        {{"--computer", "ALL"}, "not 'ALL'"},
        {{"--computer", "2 3"}, "not '2 3'"},
        {{"--computer", ""}, "not ''"},
        {{"--computer", "2", "--level", "expert"}, "--level must be easy, normal or hard, not 'expert'"},
        {{"--computer", "2", "--level", "Hard"}, "not 'Hard'"},
        {{"--level", "hard"}, "--level works only with --computer"},
        {{"--computer", "2", "--replay", "%/game.rec"}, "--computer cannot be used with --replay"},
        {{"--computer", "2", "--verify", "%/game.rec"}, "--computer cannot be used with --verify"},
        {{"--rounds", "3"}, "--rounds works only with --guided"},
        {{"--guided", "--rounds"}, "--rounds needs a value (N)"},
        {{"--guided", "--rounds", "-1"}, "--rounds must be a whole number from 0 to 1000 (0: until Escape), not '-1'"},
        {{"--guided", "--rounds", "1001"}, "not '1001'"},
        {{"--guided", "--rounds", "two"}, "not 'two'"},
        {{"--guided=sometimes"}, "--guided must be true or false"},
        {{"--guided", "--replay", "%/game.rec"}, "--guided cannot be used with --replay"},
        {{"--guided", "--rounds", "2", "--verify", "%/game.rec"}, "--guided cannot be used with --verify"},
        {{"--size", "1\n2"}, "not '1\\n2'"},  // still one line
        // A switch given '=' and nothing is no value, refused like any other.
        {{"--window="}, "--window= has no value: write --window alone, or --window=true or false"},
        {{"--fullscreen="}, "--fullscreen= has no value"},
        {{"--guided="}, "--guided= has no value: write --guided alone, or --guided=true or false"},
        {{"--no-guided="}, "--no-guided= has no value"},
        {{"--no-sound="}, "--no-sound= has no value"},
        {{"--music="}, "--music= has no value"},
        {{"--seed", "1", "--sound="}, "--sound= has no value"},
        // Names and arguments are printed escaped and bounded, whatever they hold.
        {{"--record", "%/a\nb\x1b[2J/game.rec"}, "the folder '%/a\\nb\\e[2J' does not exist"},
        {{"--replay", "%/\x1b]0;title\x07.rec"}, "--replay '%/\\e]0;title\\x07.rec': No such file"},
        {{"--" + std::string(10000, 'w')}, "unknown option '--wwww"},
        {{std::string(10000, 'a')}, "unexpected argument 'aaaa"},
        {{"--seed", std::string(10000, '9')}, "--seed must be a whole number"},
        {{"--computer", std::string(10000, '2')}, "--computer must be"},
        {{"--record", "%/" + std::string(250, 'd') + "/" + std::string(250, 'e') + "/game.rec"}, "' does not exist"},
        {{"--host"}, "--host needs a value ([ADDRESS:]PORT)"},
        {{"--host", "0"}, "--host must be [ADDRESS:]PORT with a port from 1 to 65535"},
        {{"--host", "65536"}, "--host must be"},
        {{"--host", "box:"}, "--host must be"},
        {{"--host", ":4000"}, "--host must be"},
        {{"--host", "::1:4000"}, "--host must be"},
        {{"--host", "a/b:4000"}, "--host must be"},
        {{"--join", ""}, "--join must be HOST[:PORT] with a port from 1 to 65535"},
        {{"--join", "box:0"}, "--join must be"},
        {{"--join", "box:12a"}, "--join must be"},
        {{"--join", "$(reboot)"}, "--join must be"},
        {{"--join", std::string(254, 'a')}, "--join must be"},
        {{"--watch", "box:4000:5"}, "--watch must be"},
        {{"--players", "3"}, "--players works only with --host"},
        {{"--host", "4000", "--players", "5"}, "--players must be a whole number from 2 to 4"},
        {{"--host", "4000", "--players", "1"}, "not '1'"},
        {{"--host", "4000", "--join", "box"}, "--host and --join cannot be used together"},
        {{"--join", "box", "--watch", "box"}, "--join and --watch cannot be used together"},
        {{"--host", "4000", "--replay", "%/game.rec"}, "--host and --replay cannot be used together"},
        {{"--watch", "box", "--verify", "%/game.rec"}, "--watch and --verify cannot be used together"},
        {{"--join", "box", "--seed", "4"}, "--seed cannot be used with --join: the host chooses it"},
        {{"--watch", "box", "--guided"}, "--guided cannot be used with --watch: the host chooses it"},
        {{"--watch", "box", "--computer", "2"}, "--computer cannot be used with --watch: a spectator plays nothing"},
    };
    for (const BadCase &c : cases) {
        fake::reset();
        const std::string line = testing::PrintToString(c.args);
        const StartRequest request = read(c.args);
        ASSERT_EQ(request.kind, StartRequest::kRefuse) << line;
        // The message gets the same replacement as the arguments, so both name the real folder.
        // The folder's name holds no '%', which is why the loop comes to an end. The "50%" row
        // goes through it too: its '%' becomes the folder in the argument and in the expected text
        // alike, and the two still match.
        std::string expected = c.message;
        for (size_t at; (at = expected.find('%')) != std::string::npos;) expected.replace(at, 1, folder);
        EXPECT_NE(request.problem.find(expected), std::string::npos) << line << " gave: " << request.problem;
        // The row with the size "1\n2" shows how this is kept: the line break is printed as a
        // backslash and an 'n'.
        EXPECT_EQ(request.problem.find('\n'), std::string::npos) << line;
        // A raw escape byte in a file name could steer the player's terminal, so it has to appear
        // as the two characters "\e" instead.
        EXPECT_EQ(request.problem.find('\x1b'), std::string::npos) << line;
        // A name or a value in it is cut to its ends: the line stays short.
        EXPECT_LE(request.problem.size(), 2 * kMaxPrintedName + 200) << line;
        EXPECT_TRUE(fake::calls().empty()) << line;
    }
    // Nothing was made or changed on the way.
    struct stat info;
    // Several refused rows name new.rec as their recording and one names a folder called missing.
    // A stat() that fails means that neither was created while checking.
    EXPECT_NE(stat((folder + "/new.rec").c_str(), &info), 0);
    EXPECT_NE(stat((folder + "/missing").c_str(), &info), 0);
}

// Reading the request only checks whether the recording could be written. An existing recording
// must survive that, whether the start is then accepted or refused.
TEST_F(CommandLineTable, ACheckedRecordingTargetKeepsItsBytesAndTime) {
    const std::string target = folder + "/game.rec";
    struct stat before, after;
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    usleep(20000);  // a later write would show in the nanoseconds of the time
    EXPECT_EQ(read({"--record", target}).kind, StartRequest::kPlay);
    // Here the target is good but the size is not, so the refusal must leave the old recording as
    // it was, too.
    EXPECT_EQ(read({"--record", target, "--size", "0x0"}).kind, StartRequest::kRefuse);
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    // The size alone would miss a rewrite with the same number of bytes, so the time of the last
    // change is compared as well, in seconds and nanoseconds.
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// What the player sees: the problem and a hint, on standard error, status 2;
// help and version on standard output, status 0.
TEST_F(CommandLineTable, AnswersGoToTheirStreamsWithTheirStatus) {
    // Both streams are captured, so that the one which should stay silent can be checked too. Each
    // capture has to be fetched before the same stream is captured again further down.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerWithoutPlaying(read({"--size", "0x0"})), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::string refusal = testing::internal::GetCapturedStderr();
    // "vorlakin: --size " is exactly 17 characters long: the program's name, a colon, a space, the
    // option and a space.
    EXPECT_EQ(refusal.substr(0, 17), "vorlakin: --size ");
    // Everything from the first line break on must equal the hint. This also proves that the
    // problem took one line and that nothing follows the hint.
    EXPECT_EQ(refusal.substr(refusal.find('\n')), "\nTry 'vorlakin --help'.\n");

    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerWithoutPlaying(read({"--help"})), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(help.rfind("Usage: vorlakin [OPTION]...\n", 0), 0u);
    // The help names the path in use under the current environment, which here lies in the test's
    // folder, although no file is there.
    EXPECT_NE(help.find("Settings file: " + settingsPath() + "\n"), std::string::npos);
    EXPECT_NE(help.find("\"Vorlakin - world N - unit U (player)\""), std::string::npos);
    for (const char *option : {"--window", "--fullscreen", "--size WxH", "--seed N", "--no-sound", "--no-music",
                               "--music-volume P", "--effects-volume P", "--record FILE", "--replay FILE",
                               "--speed N", "--verify FILE", "--guided", "--rounds N", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    size_t widest = 0;
    // Measures each line from its start to its line break. For "ab\ncde\n" the lengths are 2 - 0 =
    // 2 and 6 - 3 = 3, so the widest is 3. Text after the last line break would not be measured.
    for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        widest = std::max(widest, end - start);
    // 80 columns is the classic terminal width; a longer line would wrap there.
    EXPECT_LE(widest, 80u);

    testing::internal::CaptureStdout();
    EXPECT_EQ(answerWithoutPlaying(read({"--version"})), 0);
    const std::string version = testing::internal::GetCapturedStdout();
    EXPECT_EQ(version.rfind("vorlakin ", 0), 0u);
    // Any digit will do, so a new version number does not break the test.
    EXPECT_NE(version.find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(version.back(), '\n');
}

TEST_F(CommandLineTable, RelativeFileNamesMeanTheFolderTheLauncherWasStartedFrom) {
    // SetUp clears this variable, so the other tests run without it and only this one sees names
    // joined to a folder.
    setenv("VORLAKIN_CALLER_DIR", folder.c_str(), 1);
    StartRequest request = read({"--replay", "game.rec"});
    ASSERT_EQ(request.kind, StartRequest::kPlay) << request.problem;
    EXPECT_EQ(request.options.replayPath, folder + "/game.rec");
    // The games folder comes from SetUp. The joined name must be the one that is checked, as a
    // recording into a missing folder is refused.
    request = read({"--record", "games/new.rec"});
    ASSERT_EQ(request.kind, StartRequest::kPlay) << request.problem;
    EXPECT_EQ(request.options.recordPath, folder + "/games/new.rec");
    // Absolute names stay; without the launcher's word, names are the working folder's.
    EXPECT_EQ(read({"--replay", folder + "/game.rec"}).options.replayPath, folder + "/game.rec");
    unsetenv("VORLAKIN_CALLER_DIR");
    // Without the variable the name is kept exactly as typed, with no folder put in front, and the
    // system resolves it when it is used.
    EXPECT_EQ(read({"--record", "here.rec"}).options.recordPath, "here.rec");
}

// The scale runs from 0 to 128, so the level is the percentage times 1.28, rounded to the nearest
// whole number.
TEST(MixerLevel, PercentRoundsToTheMixersScale) {
    // 99 percent gives 126.72 and must become 127, which cutting off the fraction would miss. 1
    // percent gives 1.28 and 37 percent gives 47.36; these must go down to 1 and 47, which
    // rounding up would miss.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {50, 64}, {99, 127}, {100, 128}, {37, 47}};
    for (const auto &c : cases) EXPECT_EQ(mixerLevel(c.first), c.second) << c.first;
}

}  // namespace
