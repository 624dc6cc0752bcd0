#!/bin/bash
# Remakes the spectrogram pictures of every effect and track, so a reader can see
# the character of each sound without listening.
#   tools/soundmaker/spectrograms.sh [GAME_DIR] [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$root/build/game}
out=${2:-$root/docs/sound}
mkdir -p "$out"
for file in "$game"/*.wav "$game"/Music/*.ogg; do
    name=$(basename "$file")
    # Long tracks get a wider picture so their phrases stay readable.
    case "$name" in
        *.ogg) size="-x 1600 -y 257" ;;
        *) size="-x 800 -y 257" ;;
    esac
    sox "$file" -n remix - spectrogram $size -o "$out/${name%.*}.png" -t "$name" -c "Vorlakin"
done
echo "spectrograms in $out"
