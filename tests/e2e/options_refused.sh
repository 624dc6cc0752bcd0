# Bad command lines and settings, run for real: one line naming the problem
# and a hint on standard error, status 2, nothing on standard output, no
# window tried and no file touched. No display is given: a game that tried to
# open its window would say "Nelze vytvorit okno" and end with status 255.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
e2e_init "$@"
make_game_copy

mkdir -p "$WORK/games" "$WORK/config/vorlakin"
printf 'an earlier game\n' >"$WORK/games/kept.rec"
touch -d '2001-01-01 12:00:00' "$WORK/games/kept.rec"
kept_before=$(stat -c '%s %y' "$WORK/games/kept.rec")

# refused NAME EXPECTED_TEXT ARG...: status 2, the problem in one line, then the hint.
refused() {
    local name=$1 expected=$2 rc
    shift 2
    (cd "$GAME_COPY" && env -u DISPLAY timeout "$E2E_WAIT_LIMIT" "$GAME_EXE" "$@" </dev/null \
        >"$WORK/$name.out" 2>"$WORK/$name.err")
    rc=$?
    [ "$rc" = 2 ] || fail "$name: status $rc, printed: $(cat "$WORK/$name.out" "$WORK/$name.err")"
    [ ! -s "$WORK/$name.out" ] || fail "$name: printed on standard output: $(cat "$WORK/$name.out")"
    [ "$(wc -l <"$WORK/$name.err")" = 2 ] || fail "$name: expected two lines, got: $(cat "$WORK/$name.err")"
    local said
    said=$(head -n 1 "$WORK/$name.err")
    [[ $said == "vorlakin: "* && $said == *"$expected"* ]] || fail "$name: said '$said', expected '$expected'"
    [ "$(tail -n 1 "$WORK/$name.err")" = "Try 'vorlakin --help'." ] || fail "$name: no hint: $(cat "$WORK/$name.err")"
    echo "ok: $name"
}

refused unknown "unknown option '--fast'" --fast
refused stray "unexpected argument 'now'" --window now
refused no-value "--size needs a value" --size
refused size-zero "--size must be WIDTHxHEIGHT" --size 0x0
refused size-huge "not '20000x600'" --window --size 20000x600
refused size-8k-square "not '8192x8192'" --window --size 8192x8192
refused window-empty "--window= has no value" --window=
refused guided-empty "--guided= has no value" --guided= --window
# A 10,000-character argument is named by its ends, escaped, in one short line.
long=$(printf 'x%.0s' $(seq 10000))
refused long-argument "unexpected argument 'xxx" "$long"
[ "$(head -n 1 "$WORK/long-argument.err" | wc -c)" -lt 300 ] || fail "long-argument: the whole argument was echoed"
refused escape-in-name "--replay '$WORK/\\e[2Jgame.rec': No such file" --replay "$WORK/"$'\e'"[2Jgame.rec"
refused seed-negative "--seed must be a whole number" --seed -5
refused seed-too-large "not '18446744073709551616'" --seed 18446744073709551616
refused volume "--music-volume must be a whole number from 0 to 100" --music-volume 120
refused speed-alone "--speed works only with --replay" --speed 4
refused computer-unit "--computer must be 'all' or unit numbers from 1 to 4" --computer 2,5
refused computer-twice "not '2,2'" --computer 2,2
refused level-unknown "--level must be easy, normal or hard" --computer 2 --level expert
refused level-alone "--level works only with --computer" --level hard
refused two-files "--record and --replay cannot be used together" \
    --record "$WORK/games/new.rec" --replay "$WORK/games/kept.rec"
refused replay-folder "--replay '$WORK/games': it is a folder" --replay "$WORK/games"
refused replay-missing "No such file or directory" --verify "$WORK/games/none.rec"
refused record-no-folder "the folder '$WORK/none' does not exist" --record "$WORK/none/game.rec"
# A recording that would overwrite a kept game, refused for another reason:
# the kept game is not even opened.
refused record-over-kept "--size must be" --record "$WORK/games/kept.rec" --size 1x0
[ "$(stat -c '%s %y' "$WORK/games/kept.rec")" = "$kept_before" ] || fail "the kept game was touched"
[ "$(cat "$WORK/games/kept.rec")" = "an earlier game" ] || fail "the kept game's bytes changed"
[ ! -e "$WORK/games/new.rec" ] && [ ! -e "$WORK/none" ] || fail "a refused start made a file"
echo "ok: no file touched"

# A folder on a read-only file system, where the kernel lets us make one.
if unshare -m true 2>/dev/null; then
    mkdir -p "$WORK/read-only"
    rc=$(unshare -m sh -c 'mount -t tmpfs -o ro,size=64k none "$1" && cd "$2" &&
        env -u DISPLAY "$3" --record "$1/game.rec" </dev/null >/dev/null 2>"$4"; echo $?' \
        sh "$WORK/read-only" "$GAME_COPY" "$GAME_EXE" "$WORK/read-only.err")
    [ "$rc" = 2 ] || fail "read-only: status $rc: $(cat "$WORK/read-only.err")"
    grep -qF "is on a read-only file system" "$WORK/read-only.err" || fail "read-only said: $(cat "$WORK/read-only.err")"
    echo "ok: read-only"
else
    echo "skipped: read-only (no mount namespace here)"
fi

# A bad settings line: named by file and line, nothing played.
printf 'window = true\nsize = 800x600\nmusic-volume = loud\n' >"$WORK/config/vorlakin/settings"
refused settings "$WORK/config/vorlakin/settings:3: music-volume must be a whole number" --seed 1
refused settings-without-options "settings:3: music-volume"
rm "$WORK/config/vorlakin/settings"

# Help and version: standard output, status 0, no window either.
for ask in --help -h --version; do
    out=$(cd "$GAME_COPY" && env -u DISPLAY timeout "$E2E_WAIT_LIMIT" "$GAME_EXE" "$ask" </dev/null 2>"$WORK/ask.err")
    rc=$?
    [ "$rc" = 0 ] || fail "$ask: status $rc: $out $(cat "$WORK/ask.err")"
    [ ! -s "$WORK/ask.err" ] || fail "$ask: printed on standard error: $(cat "$WORK/ask.err")"
    case $ask in
        --version) grep -qE '^vorlakin [0-9]+\.[0-9]+' <<<"$out" || fail "$ask printed: $out" ;;
        *) grep -qF "Settings file: $WORK/config/vorlakin/settings" <<<"$out" || fail "$ask printed: $out" ;;
    esac
    echo "ok: $ask"
done
echo "ok"
