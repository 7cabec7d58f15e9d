#!/usr/bin/env bash
# CPU of the game against its floors (bench/floor/Floor.cpp, bare SDL2 windows of the game's size),
# each pair running side by side in one Xvfb of a phone's shape, so that each ratio is taken in one
# run under the same load:
#   board at rest (15x15 test puzzle, nothing touched, the clock running)  against the floor that
#                 draws a label of the clock's size once a second and otherwise waits ("clock")
#   a letter a second typed along a row of the board  against the floor that draws a cell's
#                 rectangle for every key ("cell"); the same keys give key to pixels, the time from
#                 the wake that brings a key to the end of the present that shows it (INCROCI_KEY_LOG)
#   the menu at rest, the adventure map at rest  against the floor that presents only when an event
#                 comes ("events")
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
alive() { kill -0 \$game 2>/dev/null || { echo "bench-idle: the game ended during the run:" >&2; cat "$work/game.err" >&2; exit 1; }; }
# Starts the game on scene \$1 and the floor of kind \$2, both with key logs, and waits for them.
start() {
  rm -f "$work/game.keys" "$work/floor.keys"
  INCROCI_FLOOR=\$2 INCROCI_KEY_LOG="$work/floor.keys" "$floor" 2>/dev/null & floor=\$!
  INCROCI_KEY_LOG="$work/game.keys" "$game" --store "$work/incroci.db" --puzzles "$here/tests/fixtures/puzzles" \
    --scene \$1 2>"$work/game.err" & game=\$!
  sleep $warmup
  win=\$(xdotool search --sync --onlyvisible --name '^Incroci\$' | head -1)
  fwin=\$(xdotool search --sync --onlyvisible --name '^Incroci floor\$' | head -1)
}
# The game saves and closes on SIGTERM; a floor has nothing to save, and one waiting for events
# would not hear SDL's note of the signal until its next event.
stop() { kill -KILL \$floor; kill \$game; wait \$floor \$game 2>/dev/null || true; }
measure() {  # prints: what, floor ns, game ns, wall ns over the next $each seconds, keys typed when \$2 is "keys"
  f0=\$(cpu \$floor); g0=\$(cpu \$game); t0=\$(date +%s%N)
  if [ "\${2:-}" = keys ]; then
    for k in \$(seq $each); do
      key=\$(printf "\\\\x\$(printf %x \$(( 97 + (k - 1) % 26 )))")
      xdotool windowfocus --sync \$win key \$key
      xdotool windowfocus --sync \$fwin key \$key
      sleep 1
    done
  else
    sleep $each
  fi
  f1=\$(cpu \$floor); g1=\$(cpu \$game); t1=\$(date +%s%N)
  alive
  echo \$1 \$(( f1 - f0 )) \$(( g1 - g0 )) \$(( t1 - t0 ))
}
trap 'kill -KILL \$floor \$game 2>/dev/null || true' EXIT
start 2classica15x15 clock
measure board
stop
start 2classica15x15 cell
# A tap on the first cell of the second row (the window is 972x1728: 1.35 pixels a scene unit),
# then one letter a second, typed along the row.
xdotool mousemove --window \$win 45 270 click 1
sleep 1
measure letters keys
stop
# Key to pixels: the median of each process's keys, in microseconds.
med() { sort -g "\$1" | awk '{ v[NR] = \$1 } END { print (NR ? v[int((NR + 1) / 2)] : 0) }'; }
echo keys \$(med "$work/floor.keys") \$(med "$work/game.keys") 1
start Menu events
measure menu
stop
start Avventura events
measure map
stop
INNER
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$work/inner.sh" | awk '
  $1 == "keys" { ratio = $2 > 0 ? $3 / $2 : 0
    printf "key to pixels (median)            game %.2f ms, floor %.2f ms, ratio %.2fx (goal <= 1.5x)\n", $3 / 1000, $2 / 1000, ratio
    next }
  { floor = 100 * $2 / $4; game = 100 * $3 / $4; ratio = floor > 0 ? game / floor : 0
    if ($1 == "board") { what = "CPU, board at rest (clock floor)  "; goal = 3 }
    if ($1 == "letters") { what = "CPU, a letter a second (cell floor)"; goal = 1.5 }
    if ($1 == "menu") { what = "CPU, menu at rest (event floor)   "; goal = 3 }
    if ($1 == "map") { what = "CPU, map at rest (event floor)    "; goal = 3 }
    if (floor > 0) printf "%s game %.4f%% of a core, floor %.4f%%, ratio %.1fx (goal <= %.1fx)\n", what, game, floor, ratio, goal
    else printf "%s game %.4f%% of a core, floor %d ns in all (no ratio to a floor that spends nothing)\n", what, game, $2 }'
# What the keys wrote: the second row as the board restores it from the store.
row=$(for c in $(seq 15); do echo "label T${c}x2"; done | "$game" --headless --store "$work/incroci.db" \
  --puzzles "$here/tests/fixtures/puzzles" --scene 2classica15x15 --script <(echo frame; cat) | tr -d '\n')
echo "the second row after playing: $row"
