# The completion as bash-completion loads it: options after a dash, sizes
# after --size, file names after --record, the same options as --help.
set -u
game=$1 completion=$2
[ -r /usr/share/bash-completion/bash_completion ] || { echo "skipped: bash-completion is not installed"; exit 77; }
. /usr/share/bash-completion/bash_completion
. "$completion"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# complete WORD...: what completing the last word offers, one a line, sorted.
complete() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _vorlakin vorlakin "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

offered=$(complete vorlakin --)
listed=$("$game" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ "$offered" = "$listed" ] || fail "completion and --help differ: $(diff <(echo "$offered") <(echo "$listed"))"
echo "ok: the options of --help"

[ "$(complete vorlakin --no-s)" = "--no-sound" ] || fail "--no-s gave: $(complete vorlakin --no-s)"
complete vorlakin --size '' | grep -qx 800x600 || fail "--size offers no sizes"
[ -z "$(complete vorlakin --seed '')" ] || fail "--seed offered words: $(complete vorlakin --seed '')"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/first game.rec"
cd "$folder" || fail "no folder"
[ "$(complete vorlakin --replay fi)" = "first game.rec" ] || fail "--replay offered: $(complete vorlakin --replay fi)"
echo "ok"
