#!/usr/bin/env bash
# Start-up, measured against the floor (bench/floor/Floor.cpp, a bare SDL2 window that presents):
# 1. from the start of the process to its first presented frame (of the opening scene, for the
#    game). With INCROCI_QUIT_AFTER_FIRST_FRAME=1 the game and the floor print the wall-clock time of
#    that present and close; the time of the whole process, its exit included, is given as well.
#    Game and floor runs take turns, so both see the same load on the machine. The CPU time of each
#    run (user and system) is given too: on a busy machine it moves far less than the elapsed time.
# 2. the longest frame of the first two seconds (INCROCI_FRAME_LOG: each one writes the length of
#    every frame of its first two seconds, then closes), the sound device being looked for meanwhile.
#    The first frame (drawing everything for the first time) is given apart: its cost is start-up.
# All runs share one X server (Xvfb) started beforehand, and a store made by a first, untimed run.
# The screen is a phone's shape (1080x1920), so the game and the floor open the same 972x1728 window.
# Usage: scripts/bench-startup.sh [BUILD]   (RUNS=30 by default; FRAME_RUNS=3; SCENE=2classica15x15
#        starts on the 15x15 test puzzle's board instead of the opening scene)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-30}
frameRuns=${FRAME_RUNS:-3}
game="$build/incroci"
floor="$build/bench/floor-sdl"
for f in "$game" "$floor"; do
  [ -x "$f" ] || { echo "bench-startup: no $f; build first (make bench)" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "bench-startup: xvfb-run is missing; run scripts/install-deps" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
scene=()
[ -n "${SCENE:-}" ] && scene=(--scene "$SCENE" --puzzles "$here/tests/fixtures/puzzles")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<INNER
set -euo pipefail
TIMEFORMAT='%3U %3S'   # the time keyword: user and system CPU seconds of the run
INCROCI_QUIT_AFTER_FIRST_FRAME=1 "$game" --store "$work/incroci.db" ${scene[*]} 2>/dev/null   # the first run writes the first-run values
export INCROCI_QUIT_AFTER_FIRST_FRAME=1
for i in \$(seq $runs); do
  for p in game floor; do
    if [ \$p = game ]; then cmd=("$game" --store "$work/incroci.db" ${scene[*]}); else cmd=("$floor"); fi
    t0=\$(date +%s%N)
    { time "\${cmd[@]}" >"$work/shown.txt" 2>/dev/null; } 2>"$work/cpu.txt"
    t1=\$(date +%s%N)
    shown=\$(awk '/first frame presented at/ { print \$5 }' "$work/shown.txt")
    echo \$p \$(( (shown - t0) / 1000 )) \$(( (t1 - t0) / 1000 )) \$(cat "$work/cpu.txt")
  done
done
unset INCROCI_QUIT_AFTER_FIRST_FRAME
for i in \$(seq $frameRuns); do
  INCROCI_FRAME_LOG="$work/game.txt" "$game" --store "$work/incroci.db" ${scene[*]} 2>/dev/null
  INCROCI_FRAME_LOG="$work/floor.txt" "$floor" 2>/dev/null
  # The first line is the first frame itself, part of the start-up above; the rest come after it.
  echo frames \$(head -1 "$work/game.txt") \$(tail -n +2 "$work/game.txt" | sort -g | tail -1) \
    \$(head -1 "$work/floor.txt") \$(tail -n +2 "$work/floor.txt" | sort -g | tail -1)
done
INNER
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$work/inner.sh" >"$work/out.txt"
awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  $1 == "game" { n++; g[n] = $2 / 1000; gw[n] = $3 / 1000; gc[n] = ($4 + $5) * 1000 }
  $1 == "floor" { m++; f[m] = $2 / 1000; fw[m] = $3 / 1000; fc[m] = ($4 + $5) * 1000 }
  $1 == "frames" { if ($2 > g1) g1 = $2; if ($3 > gl) gl = $3; if ($4 > f1) f1 = $4; if ($5 > fl) fl = $5 }
  END {
    gm = median(g, n); fm = median(f, m); gwm = median(gw, n); fwm = median(fw, m); gcm = median(gc, n); fcm = median(fc, m)
    printf "start-up to first presented frame, %d runs: game median %.1f ms (fastest %.1f, slowest %.1f), floor median %.1f ms, ratio %.2fx (goal <= 1.3x)\n", n, gm, g[1], g[n], fm, gm / fm
    printf "whole process, exit included: game median %.1f ms, floor median %.1f ms, ratio %.2fx\n", gwm, fwm, gwm / fwm
    printf "CPU time of the whole process (user + system, all threads; little moved by the load of the machine): game median %.0f ms, floor median %.0f ms, ratio %.2fx\n", gcm, fcm, gcm / fcm
    printf "longest frame of the first two seconds after the first present: game %.1f ms, floor %.1f ms, %+.1f ms over the floor (goal <= +20 ms)\n", gl, fl, gl - fl
    printf "the first frame itself (its work until the next frame starts): game %.1f ms, floor %.1f ms, %+.1f ms\n", g1, f1, g1 - f1
  }' "$work/out.txt"
