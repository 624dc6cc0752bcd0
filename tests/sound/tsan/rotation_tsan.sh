# Makes five short Ogg tracks and rotates them under ThreadSanitizer with a
# silent audio device until SWITCHES track switches are made (a deadline only
# for a rotation that stalls). Any report fails the test.
set -eu
driver=$(readlink -f "$1")
switches=${2:-8}
deadline=${3:-120}
work=$(mktemp -d /tmp/vorlakin-tsan.XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir "$work/Music"
for i in 1 2 3 4 5; do
    # 16-bit: the mixer rejects sox's default 32-bit samples, and oggenc wants 16-bit input.
    sox -n -r 22050 -b 16 -c 2 "$work/t$i.wav" synth 0.$((i + 1)) sine $((200 * i))
    oggenc -Q -o "$work/Music/Track$i.ogg" "$work/t$i.wav"
done

export SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS="halt_on_error=1 exitcode=66"
set +e
"$driver" "$work" "$switches" "$deadline" >"$work/out.txt" 2>&1
status=$?
set -e
cat "$work/out.txt"
if grep -q "ThreadSanitizer" "$work/out.txt"; then
    echo "FAIL: ThreadSanitizer reported a problem (exit $status)" >&2
    exit 1
fi
[ "$status" = 0 ] || { echo "FAIL: driver exit status $status" >&2; exit 1; }
echo "ok"
