#!/usr/bin/env bash
# Start-up time: from the start of the process to the first presented frame of the opening scene.
# INCROCI_QUIT_AFTER_FIRST_FRAME=1 makes the windowed game close itself right after that first
# present, so timing the whole process (its exit included) gives an upper bound. The runs share one
# X server (Xvfb) started beforehand, and a store made by a first, untimed run.
# Usage: scripts/bench-startup.sh [BUILD]   (RUNS=30 by default)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-30}
game="$build/incroci"
[ -x "$game" ] || { echo "bench-startup: no $game; build first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "bench-startup: xvfb-run is missing; run scripts/install-deps" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<INNER
set -euo pipefail
export INCROCI_QUIT_AFTER_FIRST_FRAME=1
"$game" --store "$work/incroci.db" 2>/dev/null   # the first run writes the first-run values
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs $runs --export-json "$work/h.json" "'$game' --store '$work/incroci.db'" >&2
  python3 -c "import json;r=json.load(open('$work/h.json'))['results'][0];print(*(round(t*1000,1) for t in r['times']))"
else
  for i in \$(seq $runs); do
    t0=\$(date +%s%N)
    "$game" --store "$work/incroci.db" 2>/dev/null
    t1=\$(date +%s%N)
    echo \$(( (t1 - t0) / 100000 )) | sed 's/.\$/.&/'
  done
fi
INNER
times=$(xvfb-run -a -s "-screen 0 1024x1024x24" bash "$work/inner.sh" | tr '\n' ' ')
echo "$times" | tr ' ' '\n' | grep . | sort -g | awk -v runs="$runs" '
  { t[NR] = $1 }
  END {
    med = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "start-up to first presented frame, %d runs: median %.1f ms, min %.1f ms, max %.1f ms (goal <= 250 ms)\n", NR, med, t[1], t[NR]
  }'
