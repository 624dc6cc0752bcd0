# Guided play's display in the real window, against the easy computer at
# units 2 to 4 of world 24: holding the right button brings the whole planet
# into view; the person's unit 1 turns its barrel as far left as it goes and
# fires at full charge every turn (both stop at their limits, so the keys'
# timing does not matter) until the round ends: the result says "You win",
# in green, or "You lost", in orange, whichever the easy level's misses made
# of it. E2E_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
. "$(dirname "$0")/../lib/guided.sh"
e2e_init "$@"
start_xvfb
SEED=24
PERSONS_TURN="Vorlakin - world $SEED - unit 1 (player)"
start_game_with --guided --window --size 1280x1024 --computer 2,3,4 --level easy --seed $SEED --no-sound
wait_for_game_window
await "the person's first turn" caption_reads "$PERSONS_TURN"

# count_dark FILE: pixels with every channel under 40.
count_dark() {
    od -An -tu1 -v -w3 "$1" | awk '$1 < 40 && $2 < 40 && $3 < 40 { n++ } END { print n + 0 }'
}
grab_band() {  # grab_band FILE WIDTH HEIGHT X Y
    import -window root -crop "${2}x${3}+${4}+${5}" -depth 8 rgb:"$1" 2>/dev/null || fail "screen grab failed"
}
# The whole planet: its centre is in the middle of the picture (not the dark
# of space), and below it, 430 to 490 rows down, space again. In the game's
# own view, even as far out as it goes, the planet covers those rows.
whole_planet() {
    local centre below
    grab_band "$WORK/centre.rgb" 1 20 640 502
    grab_band "$WORK/below.rgb" 1 60 640 942
    centre=$(count_dark "$WORK/centre.rgb")
    below=$(count_dark "$WORK/below.rgb")
    LAST_SEEN="$centre of 20 dark pixels at the centre, $below of 60 below the planet"
    [ "$centre" -le 2 ] && [ "$below" -ge 56 ]
}
xdotool mousedown 3
await "the whole planet in view" whole_planet
xdotool mouseup 3
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && screenshot "$E2E_SHOTS/guided-planet.png"
echo "ok: the right button held shows the whole planet ($LAST_SEEN)"

# Each of the person's turns: the barrel to its left limit (63 degrees from
# 63 right at most: 74 steps), then a full charge (110 steps).
turns=0
persons_turn_over=1
result_or_turn() {
    result_shown && return 0
    if caption_reads "$PERSONS_TURN"; then
        if [ $persons_turn_over = 1 ]; then
            persons_turn_over=0
            turns=$((turns + 1))
            hold_key Left 100 || return 1
            hold_key Return 150 || return 1
        fi
    else
        persons_turn_over=1
    fi
    LAST_SEEN="after $turns of the person's turns: $LAST_SEEN"
    return 1
}
E2E_WAIT_LIMIT=$E2E_SCRIPT_LIMIT await "the round's result" result_or_turn
screenshot "$WORK/result.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$WORK/result.png" "$E2E_SHOTS/guided-you-win.png"

# The result's title, centred at the panel's top: green pixels there.
convert "$WORK/result.png" -crop 600x60+340+330 -depth 8 rgb:"$WORK/title.rgb"
green=$(od -An -tu1 -v -w3 "$WORK/title.rgb" | awk '$2 > 200 && $1 < 170 && $1 > 80 && $3 < 170 && $3 > 80 { n++ } END { print n + 0 }')
orange=$(od -An -tu1 -v -w3 "$WORK/title.rgb" | awk '$1 > 200 && $2 > 120 && $2 < 190 && $3 > 70 && $3 < 140 { n++ } END { print n + 0 }')
[ "$green" -ge 50 ] || [ "$orange" -ge 50 ] ||
    fail "the result's title is neither the green of a win nor the orange of a loss ($green green, $orange orange pixels)"
outcome=$([ "$green" -ge 50 ] && echo won || echo lost)
echo "ok: the person $outcome world $SEED after $turns turns and the result says so ($green green, $orange orange pixels)"

request_close
wait_for_exit
[ "$STATUS" = 0 ] || fail "closing gave status $STATUS: $(cat "$WORK/err.txt")"
