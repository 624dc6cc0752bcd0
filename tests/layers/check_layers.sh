#!/usr/bin/env bash
# Reads every #include "room/..." under SRC and checks it against the rooms'
# order in SRC/layers.txt: a file may include its own room and rooms below
# it, and the shared headers listed there; every folder of SRC must be a room.
# Prints each include that runs upward and exits 1 if there is any.
#
#   check_layers.sh SRC
set -euo pipefail
src=${1:?usage: check_layers.sh SRC}
rules=$src/layers.txt
[ -f "$rules" ] || { echo "no $rules"; exit 1; }

declare -A rank shared
n=0
while read -r word rest; do
    case $word in
        ''|'#'*) ;;
        shared) shared[$rest]=1 ;;
        *) rank[$word]=$n; n=$((n + 1)) ;;
    esac
done <"$rules"

status=0
for dir in "$src"/*/; do
    room=$(basename "$dir")
    [ -n "${rank[$room]+set}" ] || { echo "src/$room: a room that $rules does not place"; status=1; }
done

while IFS= read -r file; do
    rel=${file#"$src"/}
    room=${rel%%/*}
    [ "$room" = "$rel" ] && continue  # files at the top, like layers.txt
    [ -n "${rank[$room]+set}" ] || continue
    while IFS= read -r header; do
        target=${header%%/*}
        [ "$target" = "$header" ] && continue  # a header beside the file
        [ "$target" = "$room" ] && continue
        [ -n "${shared[$header]+set}" ] && continue
        if [ -z "${rank[$target]+set}" ]; then
            echo "src/$rel includes $header: no such room"
            status=1
        elif [ "${rank[$target]}" -lt "${rank[$room]}" ]; then
            echo "src/$rel includes $header: $target is above $room"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)

[ $status -eq 0 ] && echo "every include runs downward (${n} rooms)"
exit $status
