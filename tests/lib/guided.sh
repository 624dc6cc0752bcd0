# Shared by the scripts that watch guided play at 1280x1024 (the end-to-end
# tests, `make play`'s demo). Source it after game.sh.

# column_bright X [PNG]: how many of rows 400 to 619 of column X are near
# white, on the screen or in a screenshot.
column_bright() {
    if [ -n "${2:-}" ]; then
        convert "$2" -crop "1x220+$1+400" -depth 8 rgb:"$WORK/column.rgb" || fail "cannot read $2"
    else
        import -window root -crop "1x220+$1+400" -depth 8 rgb:"$WORK/column.rgb" 2>/dev/null || fail "screen grab failed"
    fi
    od -An -tu1 -v -w3 "$WORK/column.rgb" | awk '$1 > 190 && $2 > 190 && $3 > 190 { n++ } END { print n + 0 }'
}

# result_shown [PNG]: the result's panel is up. At 1280x1024 it is 620 pixels wide
# and centred, so its outline's left side is columns 330 and 331, white at
# 0.8 over the panel's darkening; its rows cover 400 to 620 whatever the
# tally's lines. The scene never draws such a bright straight column there,
# and column 336, inside the panel, is darkened.
result_shown() {
    local edge inside
    edge=$(column_bright 330 "${1:-}")
    inside=$(column_bright 336 "${1:-}")
    LAST_SEEN="$edge of 220 bright pixels on the panel's edge, $inside inside it"
    [ "$edge" -ge 215 ] && [ "$inside" -lt 100 ]
}

result_gone() { ! result_shown; }

# grab_sky FILE: the picture above the display's bottom lines, as raw RGB.
grab_sky() {
    import -window root -crop 1280x900+0+0 -depth 8 rgb:"$1" 2>/dev/null || fail "screen grab failed"
}

# shell_pixels [FILE]: how many pixels of the picture above the display's
# bottom lines (on the screen, or grabbed by grab_sky) look like a shell or
# its trail: red (over the sky's dark blue, the trail's fading blend keeps
# the red far above the rest) with at most 3 such neighbours, so thin. The
# aim marker, the power bar and a red unit are solid and count only at a few
# corners; tree trunks are too brown.
shell_pixels() {
    local file=${1:-$WORK/sky.rgb}
    [ -n "${1:-}" ] || grab_sky "$file"
    od -An -tu1 -v -w3 "$file" | awk '
        $1 > 100 && $1 > 4 * $2 && $1 > 3 * $3 { red[NR - 1] = 1 }
        END {
            for (p in red) {
                x = p % 1280; n = 0
                for (dy = -1280; dy <= 1280; dy += 1280)
                    for (dx = -1; dx <= 1; dx++)
                        if ((dx || dy) && x + dx >= 0 && x + dx < 1280 && ((p + dy + dx) in red)) n++
                if (n <= 3) thin++
            }
            print thin + 0
        }'
}
