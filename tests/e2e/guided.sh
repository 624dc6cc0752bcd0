# Guided play in the real window (--guided, in a window the size of the
# screen, so the picture's pixels are the screen's): the camera starts on
# the unit whose turn it is, the display shows that unit's colour at the top
# right, a charge shows the display's bar with its maximum marked, over the
# classic bar, and the camera follows the shot: the shell stays in the
# picture. E2E_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/../lib/game.sh"
. "$(dirname "$0")/../lib/options.sh"
. "$(dirname "$0")/../lib/guided.sh"
e2e_init "$@"
start_xvfb
# World 13: unit 1's barrel, untouched, at full charge sends the shell up to
# 2.04 from the planet's centre, out of the classic view, within the guided
# camera's reach, for 798 steps before it comes down on the rock: 7.25 s at
# least, since the game never takes more than 110 steps a second. Looks that
# begin within 5 s of letting go (a look takes well under a second) see it
# flying, never its blast.
SEED=13
LOOK_MS=5000
start_game_with --guided --window --size 1280x1024 --seed $SEED
wait_for_game_window
wait_for_frames

# The display at 1280x1024: the turn line's swatch lies in the top right
# band, the only saturated colour there (the text is white on black shadow).
grab_band() {  # grab_band FILE WIDTH HEIGHT X Y
    import -window root -crop "${2}x${3}+${4}+${5}" -depth 8 rgb:"$1" 2>/dev/null || fail "screen grab failed"
}
# saturated_colour FILE: the first pixel whose channels differ by more than 80, as "R G B".
saturated_colour() {
    od -An -tu1 -v -w3 "$1" | awk '{ hi = $1; lo = $1
        for (i = 2; i <= 3; i++) { if ($i > hi) hi = $i; if ($i < lo) lo = $i }
        if (hi - lo > 80) { print $1, $2, $3; exit } }'
}
swatch_shown() {
    grab_band "$WORK/top.rgb" 640 50 640 10
    UNIT_COLOUR=$(saturated_colour "$WORK/top.rgb")
    LAST_SEEN="no coloured pixel in the top right band"
    [ -n "$UNIT_COLOUR" ]
}
await "the current unit's colour on the display" swatch_shown

# The camera turns to that unit (the spring takes a second or two of game
# time to get there): the aim marker, pure red, stands over it in the middle
# column of the picture, and the unit's colour shows near it. A unit's body
# shades from its colour at the centre to a sixth of it at the rim, so a
# pixel of it is the colour times some k: those with k from 0.3 count. (Tree
# trunks can match some colours that way; the marker cannot be mistaken.)
unit_near_centre() {
    grab_band "$WORK/centre.rgb" 800 500 240 150
    local found
    found=$(od -An -tu1 -v -w3 "$WORK/centre.rgb" | awk -v c="$UNIT_COLOUR" '
        BEGIN { split(c, u, " "); uu = u[1] * u[1] + u[2] * u[2] + u[3] * u[3] }
        { x = (NR - 1) % 800 }
        $1 > 100 && $2 < 12 && $3 < 12 { red++; redx += x; next }
        x >= 200 && x < 600 {
          k = ($1 * u[1] + $2 * u[2] + $3 * u[3]) / uu; if (k < 0.3 || k > 1.05) next
          d = 0; for (i = 1; i <= 3; i++) { e = $i - k * u[i]; if (e < 0) e = -e; if (e > d) d = e }
          if (d <= 10) unit++ }
        END { printf "%d %d %d\n", red + 0, red ? redx / red + 240 : -1, unit + 0 }')
    local red column unit
    read -r red column unit <<<"$found"
    LAST_SEEN="$red marker pixels around column $column, $unit pixels of the unit's colour ($UNIT_COLOUR) near the centre"
    [ "$red" -ge 30 ] && [ "$column" -gt 580 ] && [ "$column" -lt 700 ] && [ "$unit" -ge 20 ]
}
await "the current unit near the centre of the picture" unit_near_centre
[ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && screenshot "$E2E_SHOTS/guided-start.png"

# A charge: the display's bar at the bottom left (the classic bar at the top
# left is not drawn in guided play) with its maximum marked: a white mark standing out above and below
# the bar's end (column 376, the bar's rows 986 to 1007 at this size).
MAX_MARK_X=376
charge_shown() {
    grab_band "$WORK/mark.rgb" 1 50 $MAX_MARK_X 974
    local above below fill
    above=$(od -An -tu1 -v -w3 -j $((6 * 3)) -N 3 "$WORK/mark.rgb")
    below=$(od -An -tu1 -v -w3 -j $((40 * 3)) -N 3 "$WORK/mark.rgb")
    grab_band "$WORK/fill.rgb" 1 1 30 996
    fill=$(od -An -tu1 -v -w3 "$WORK/fill.rgb")
    LAST_SEEN="mark above ($above), below ($below), bar's start ($fill)"
    read -r r g b <<<"$above"; [ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || return 1
    read -r r g b <<<"$below"; [ "$r" -gt 220 ] && [ "$g" -gt 220 ] && [ "$b" -gt 220 ] || return 1
    read -r r g b <<<"$fill"; [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 80 ] || return 1
    LAST_SEEN="$LAST_SEEN; the classic bar shown too"
    power_bar_gone
}
# The fewest of three looks: a look may catch the camera still turning, with
# more of the marker's and the units' corners in it.
before=
for look in 1 2 3; do
    n=$(shell_pixels)
    [ -z "$before" ] || [ "$n" -lt "$before" ] && before=$n
    sleep 0.3
done
xdotool keydown Return
await "the charge on the display with its maximum marked" charge_shown
[ -n "${E2E_SHOTS:-}" ] && screenshot "$E2E_SHOTS/guided-charge.png"
# Held to the full charge (110 steps; every picture is one step or more), then let go.
wait_for_more_frames 150 || fail_with_game "the game ended during the charge"
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
released=$(now_ms)
xdotool keyup Return

# The shot followed: the shell and its trail, thin red lines against the
# sky, in every picture grabbed in those first seconds once it is up. Only
# the grabs are timed; the pixels are counted after the flight, since
# counting them takes seconds on a busy machine.
SHELL_SEEN=30
[ "$before" -lt $((SHELL_SEEN / 2)) ] || fail "$before thin red pixels before the shot: the measure is off"
grabs=0
grabbed_at=()
while at=$(($(now_ms) - released)) && [ $at -lt $LOOK_MS ]; do
    grab_sky "$WORK/flight-$grabs.rgb"
    grabbed_at[grabs]=$at
    grabs=$((grabs + 1))
    game_ended && fail_with_game "the game ended during the flight"
    sleep 0.3
done
seen=0
fewest=
for ((i = 0; i < grabs; i++)); do
    shell=$(shell_pixels "$WORK/flight-$i.rgb")
    if [ "$shell" -ge $SHELL_SEEN ]; then
        seen=$((seen + 1))
        [ -z "$fewest" ] || [ "$shell" -lt "$fewest" ] && fewest=$shell
        [ -n "${E2E_SHOTS:-}" ] && convert -size 1280x900 -depth 8 rgb:"$WORK/flight-$i.rgb" "$E2E_SHOTS/guided-flight.png"
    elif [ $seen -gt 0 ] && [ "$shell" -lt $((SHELL_SEEN / 2)) ]; then
        # Fewer than half a shell's pixels, no more than the picture has without
        # one: the shell is gone. Between the two it is smaller (the camera
        # farther out, or the shell passing the clouds), not lost.
        fail_with_game "the shell left the picture ${grabbed_at[i]} ms after the shot ($shell thin red pixels)"
    fi
done
[ $seen -ge 2 ] || fail "the shell was in $seen of $grabs pictures grabbed in the first $LOOK_MS ms of its flight"
echo "ok: the shell stayed in the picture in $seen of $grabs looks over the first $LOOK_MS ms of its flight (at least $fewest thin red pixels; $before before it)"

# The first Escape only asks; the game goes on until the second.
xdotool key Escape
wait_for_more_frames 20 || fail_with_game "the first Escape ended the game"
xdotool key Escape
wait_for_exit
[ "$STATUS" = 0 ] || fail "Escape gave status $STATUS: $(cat "$WORK/err.txt")"
[ ! -s "$WORK/out.txt" ] || fail "the game printed: $(cat "$WORK/out.txt")"
echo "ok: guided play starts on the current unit, shows the charge with its maximum and follows the shot"
