# Shared by the install tests: what an installed tree must hold, and a game
# played through its launcher. Source it after tests/lib/game.sh.

# The files every installation holds, relative to its prefix; the launcher
# comes besides, in games/ or bin/ as the prefix decides.
INSTALLED_FILES="
libexec/vorlakin/vorlakin
share/games/vorlakin/Fire.wav
share/games/vorlakin/Wind.wav
share/games/vorlakin/Imploze.wav
share/games/vorlakin/Voda.wav
share/games/vorlakin/Potlesk.wav
share/games/vorlakin/Strom0.wav
share/games/vorlakin/Strom1.wav
share/games/vorlakin/Strom2.wav
share/games/vorlakin/Strom3.wav
share/games/vorlakin/Strom4.wav
share/games/vorlakin/Music/Track1.ogg
share/games/vorlakin/Music/Track2.ogg
share/games/vorlakin/Music/Track3.ogg
share/games/vorlakin/Music/Track4.ogg
share/games/vorlakin/Music/Track5.ogg
share/applications/org.vorlakin.vorlakin.desktop
share/metainfo/org.vorlakin.vorlakin.metainfo.xml
share/icons/hicolor/scalable/apps/org.vorlakin.vorlakin.svg
share/icons/hicolor/16x16/apps/org.vorlakin.vorlakin.png
share/icons/hicolor/22x22/apps/org.vorlakin.vorlakin.png
share/icons/hicolor/24x24/apps/org.vorlakin.vorlakin.png
share/icons/hicolor/32x32/apps/org.vorlakin.vorlakin.png
share/icons/hicolor/48x48/apps/org.vorlakin.vorlakin.png
share/icons/hicolor/64x64/apps/org.vorlakin.vorlakin.png
share/icons/hicolor/128x128/apps/org.vorlakin.vorlakin.png
share/icons/hicolor/256x256/apps/org.vorlakin.vorlakin.png
share/man/man6/vorlakin.6.gz
share/bash-completion/completions/vorlakin
share/doc/vorlakin/copyright
share/doc/vorlakin/changelog.gz
"

# play_through_launcher LAUNCHER DATA_DIR: the game started by LAUNCHER from
# an unrelated folder runs in DATA_DIR, draws frames, and Escape ends it with
# status 0. e2e_init and start_xvfb come first. The files the running game
# had mapped, its libraries among them, are left in $WORK/mapped.txt.
play_through_launcher() {
    local elsewhere="$WORK/some other folder" cwd
    mkdir -p "$elsewhere"
    start_game "$elsewhere"
    wait_for_window
    # The launcher gave its process to the game, in the data folder.
    cwd=$(readlink "/proc/$GAME_PID/cwd")
    [ "$cwd" = "$(readlink -f "$2")" ] || fail "the game runs in '$cwd', not in its data folder"
    wait_for_frames
    record_mapped_files
    xdotool key Escape
    wait_for_exit
    [ "$STATUS" = 0 ] || fail "Escape gave status $STATUS through the launcher: $(cat "$WORK/out.txt" "$WORK/err.txt")"
    echo "ok: played through $1"
}

# record_mapped_files: the files the running game has mapped, into $WORK/mapped.txt.
record_mapped_files() {
    # The path is the rest of the line from its first slash: no field before it has one.
    sed -n 's|^[^/]*\(/.*\)$|\1|p' "/proc/$GAME_PID/maps" >"$WORK/mapped.txt" ||
        fail "the game's memory map cannot be read"
}

# check_sdl_is_compat: the SDL 1.2 the game ran with (from $WORK/mapped.txt)
# is sdl12-compat over SDL2, not classic SDL 1.2.15; says which file it was.
check_sdl_is_compat() {
    local sdl12 owner
    sdl12=$(grep -m 1 '/libSDL-1\.2\.so' "$WORK/mapped.txt") || fail "the game ran without SDL 1.2: $(cat "$WORK/mapped.txt")"
    owner=$(dpkg -S "$sdl12" 2>/dev/null | cut -d: -f1)
    [ "$owner" = libsdl1.2-compat ] || fail "the game ran with $sdl12, from package '$owner', not sdl12-compat"
    grep -q '/libSDL2-2\.0\.so' "$WORK/mapped.txt" || fail "sdl12-compat ran without SDL2: $(cat "$WORK/mapped.txt")"
    echo "ok: the game ran with $sdl12 ($owner) over $(grep -m 1 '/libSDL2-2\.0\.so' "$WORK/mapped.txt")"
}
