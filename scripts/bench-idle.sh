#!/usr/bin/env bash
# CPU of the game against the floor (bench/floor/Floor.cpp: a bare SDL2 window presenting at 60 Hz),
# both running side by side in one Xvfb: first at rest on the 15x15 board (nothing touched, only the
# clock's label changing once a second), then while playing, one key a second into the game's window.
# CPU is the time the process's threads spent on a processor (/proc/PID/task/*/schedstat).
# Usage: scripts/bench-idle.sh [BUILD]   (SECONDS_EACH=10 per phase, WARMUP=3 seconds)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
each=${SECONDS_EACH:-10}
warmup=${WARMUP:-3}
game="$build/incroci"
floor="$build/bench/floor-sdl"
for f in "$game" "$floor"; do
  [ -x "$f" ] || { echo "bench-idle: no $f; build first (make bench)" >&2; exit 2; }
done
for t in xvfb-run xdotool; do
  command -v $t >/dev/null || { echo "bench-idle: $t is missing; run scripts/install-deps" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<INNER
set -euo pipefail
export SDL_AUDIODRIVER=dummy   # the same sound path on every machine, sound card or not
cpu() {  # nanoseconds on a processor, all threads of process \$1
  cat /proc/\$1/task/*/schedstat 2>/dev/null | awk '{ s += \$1 } END { printf "%.0f", s }'
}
"$floor" 2>/dev/null & floor=\$!
"$game" --store "$work/incroci.db" --puzzles "$here/tests/fixtures/puzzles" --scene 2classica15x15 2>"$work/game.err" & game=\$!
trap 'kill \$floor \$game 2>/dev/null || true' EXIT
sleep $warmup
win=\$(xdotool search --sync --onlyvisible --name '^Incroci\$' | head -1)
f0=\$(cpu \$floor); g0=\$(cpu \$game); t0=\$(date +%s%N)
sleep $each
f1=\$(cpu \$floor); g1=\$(cpu \$game); t1=\$(date +%s%N)
kill -0 \$game 2>/dev/null || { echo "bench-idle: the game ended during the run:" >&2; cat "$work/game.err" >&2; exit 1; }
echo rest \$(( f1 - f0 )) \$(( g1 - g0 )) \$(( t1 - t0 ))
# Playing: a tap on a cell of the second row, then one letter a second, typed along the row.
xdotool mousemove --window \$win 226 125 click 1
sleep 1
f0=\$(cpu \$floor); g0=\$(cpu \$game); t0=\$(date +%s%N)
for k in \$(seq $each); do
  xdotool windowfocus --sync \$win key \$(printf "\\\\x\$(printf %x \$(( 97 + (k - 1) % 26 )))")
  sleep 1
done
f1=\$(cpu \$floor); g1=\$(cpu \$game); t1=\$(date +%s%N)
alive() { kill -0 \$game 2>/dev/null || { echo "bench-idle: the game ended during the run:" >&2; cat "$work/game.err" >&2; exit 1; }; }
alive
echo play \$(( f1 - f0 )) \$(( g1 - g0 )) \$(( t1 - t0 ))
kill \$floor \$game; wait \$floor \$game 2>/dev/null || true
INNER
xvfb-run -a -s "-screen 0 1024x1024x24" bash "$work/inner.sh" | awk '
  { floor = 100 * $2 / $4; game = 100 * $3 / $4; ratio = floor > 0 ? game / floor : 0
    goal = ($1 == "rest") ? 1.5 : 3
    what = ($1 == "rest") ? "at rest on the 15x15 board" : "playing, a key a second  "
    printf "CPU %s: game %.2f%% of a core, floor %.2f%%, ratio %.2fx (goal <= %.1fx)\n", what, game, floor, ratio, goal }'
# What the keys wrote: the second row as the board restores it from the store.
row=$(for c in $(seq 15); do echo "label T${c}x2"; done | "$game" --headless --store "$work/incroci.db" \
  --puzzles "$here/tests/fixtures/puzzles" --scene 2classica15x15 --script <(echo frame; cat) | tr -d '\n')
echo "the second row after playing: $row"
