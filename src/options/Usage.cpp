/*
 * Builds the help and version texts as strings and leaves the printing to the caller. The help is
 * a long fixed text in two halves with the settings file's location set between them, the one part
 * that depends on the environment the game runs in. The version is fixed when the program is
 * built, and the build stops if none is named.
 */
#include "options/Usage.h"

#include "shell/PrintableName.h"

#ifndef VORLAKIN_VERSION
#error "the build names the version: VORLAKIN_VERSION"
#endif

std::string usageText(const std::string &settingsPath) {
    // The limits and defaults stand here as plain digits and have to follow the code by hand: 8192
    // and 7680x4320 are kMaxScreenSide and kMaxScreenPixels, 16 is kMaxReplaySpeed, and the
    // volumes 50 and 100 are the defaults in Options. The largest seed is the largest uint64_t,
    // 2^64 - 1, which readSeed still accepts. Neighbouring literals are joined with nothing
    // between them, so a line ends only where \n is written.
    std::string text =
        "Usage: vorlakin [OPTION]...\n"
        "Turn-based artillery on a round planet, for players at one keyboard.\n"
        "\n"
        "With no options and no settings file the game starts as it always has:\n"
        "full screen at 1280x1024, a new world from the time of day, music and\n"
        "sound effects.\n"
        "\n"
        "Picture:\n"
        "      --window              play in a window the window manager may resize\n"
        "      --fullscreen          play full screen (the default)\n"
        "      --size WxH            the window's or the full screen's size in pixels\n"
        "                            (default 1280x1024); full screen unless --window;\n"
        "                            each side 1 to 8192, at most 7680x4320 in all\n"
        "World:\n"
        "      --seed N              play world number N, 0 to 18446744073709551615\n"
        "Players:\n"
        "      --computer LIST       the computer plays these units, numbered 1 to 4,\n"
        "                            comma-separated (like 2,4); all: it plays itself\n"
        "      --level LEVEL         with --computer: easy, normal (default) or hard\n"
        "Guided play:\n"
        "      --guided              a display of the units, the charge and the\n"
        "                            rounds; the camera follows the shot; a result\n"
        "                            at the end of each game and Return for the next\n"
        "      --no-guided           the classic play, over a settings file's choice\n"
        "      --rounds N            with --guided: end the match after N rounds,\n"
        "                            0 to 1000 (default 0: play until Escape)\n"
        "Sound:\n"
        "      --no-sound            play silently: the sound device is never opened\n"
        "      --no-music            sound effects only\n"
        "      --sound, --music      the opposites, over a settings file's choice\n"
        "      --music-volume P      music volume in percent, 0 to 100 (default 50)\n"
        "      --effects-volume P    sound effects volume in percent (default 100)\n"
        "Recorded games:\n"
        "      --record FILE         write the game to FILE while it is played; a\n"
        "                            recording that fails on the way is said on the\n"
        "                            console and in the title (\"recording lost\")\n"
        "      --replay FILE         play a recorded game back (in its own world)\n"
        "      --speed N             with --replay: N times as fast, 1 to 16\n"
        "      --verify FILE         replay FILE with no window or sound, as fast as\n"
        "                            possible, and print the final world's hash\n"
        "  -h, --help                show this help and exit\n"
        "      --version             show the version and exit\n"
        "\n"
        "Keys: Left and Right aim; hold Return to charge, release it to fire; the\n"
        "mouse turns the view; the right and left buttons move it away and closer;\n"
        "Escape quits. With any option or setting given, P or Pause pauses and\n"
        "resumes, and Alt+Enter switches between a window and full screen.\n"
        "\n"
        "The world's number: with any option or setting given, the window's title\n"
        "reads \"Vorlakin - world N - unit U (player)\", or (computer) for its turns;\n"
        "play that world again with --seed N. (Started with none, the title is just\n"
        "\"Vorlakin\".)\n"
        "\n"
        "Settings file: ";
    // An empty path means that settingsFilePath could build none from the environment, so the two
    // usual places are named instead. A known path comes from environment variables and goes
    // through printableName before it is shown, as file names in the error messages do.
    text += settingsPath.empty() ? "$XDG_CONFIG_HOME/vorlakin/settings or ~/.config/vorlakin/settings"
                                 : printableName(settingsPath);
    // The leading \n ends the line the path stands on. The setting names repeat kSettingNames and
    // status 2 is kRefusedStatus, so a change to either has to be made here as well. The text
    // closes with its own line break, since answerWithoutPlaying prints it with fputs, which adds
    // none.
    text +=
        "\n"
        "One \"name = value\" a line, the names those of the long options: window,\n"
        "size, seed, sound, music, music-volume, effects-volume, guided, rounds,\n"
        "computer, level (true or false for the switches). Lines starting with # or\n"
        "; are comments. The command line wins over the file. A settings file that\n"
        "cannot be read (a folder on its way that may not be searched) is not used.\n"
        "\n"
        "Exit status: 0 after a game or this help, 2 for a bad option or setting\n"
        "(then nothing is played), 1 when no sound device can be opened or the\n"
        "--record file cannot be written (then no window opens), 3 after a game\n"
        "whose recording was lost on the way (a full disk, the file removed or\n"
        "replaced), 255 when the game cannot start. See vorlakin(6).\n";
    return text;
}

// The pieces are joined at compile time, which works only while VORLAKIN_VERSION is defined as a
// quoted string; a bare number would not compile here.
std::string versionText() {
    return "vorlakin " VORLAKIN_VERSION "\n";
}
