#!/usr/bin/env bash
# CPU time and context switches of a program left alone, under a fresh X server (Xvfb,
# 1280x800): an empty Qt Widgets window (the floor), the program's main window at its home
# page (as the splash screen shows it once the user has chosen; its idle hint comes and goes)
# and the program in an exercise launched directly on the shipped module. Each is started, left to settle, then measured
# over the idle period (60 s by default) from /proc: CPU is the run time of every thread
# (schedstat), switches are the voluntary and involuntary context switches of every thread
# (each one a wake-up or a preemption).
# Usage: bench/run-idle-bench.sh [build dir] [seconds] [exercise name]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-60}
exercise=${3:-ExerciceImagesEnOrdre}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/modules"
cp "$top/data/le-petit-chat.vro" "$home/modules/"
export HOME=$home QT_XCB_GL_INTEGRATION=none VRO_SECONDS=$seconds VRO_BUILD=$build
export VIRELO_NETWORK_UPDATESERVER=http://127.0.0.1:9/ VIRELO_NETWORK_WEBADMINXML=http://127.0.0.1:9/
export VIRELO_NETWORK_WPADURL=http://127.0.0.1:9/wpad.dat PULSE_SERVER=unix:/nonexistent/none
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
set -u
# CPU nanoseconds and context switches, summed over the threads alive at the time.
sample() {
  local ns=0 sw=0 t
  for t in /proc/$1/task/*; do
    read -r run _ < "$t/schedstat" || continue
    ns=$((ns + run))
    sw=$((sw + $(awk "/^(non)?voluntary_ctxt_switches/ {s += \$2} END {print s}" "$t/status")))
  done
  echo "$ns $sw"
}
measure() {
  local label=$1; shift
  (cd "$VRO_BUILD" && VRO_STAY=1 exec "$@") >/dev/null 2>&1 &
  local pid=$!
  # let the start-up end (the idle hint first comes 3 s after the last user input)
  sleep 5
  read -r ns0 sw0 < <(sample $pid)
  sleep "$VRO_SECONDS"
  read -r ns1 sw1 < <(sample $pid)
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  printf "%-34s %8.1f ms CPU  %6d switches in %s s\n" "$label" "$(awk -v a=$ns0 -v b=$ns1 "BEGIN {print (b - a) / 1e6}")" \
    $((sw1 - sw0)) "$VRO_SECONDS"
}
measure "empty window" "$1/bench/vro-bench-startup" vide
measure "home page" "$1/bench/vro-bench-startup" fenetre
measure "$3 (le-petit-chat)" "$1/app/dunmarsh-marbelune" --exercice=$3 --module=$2/le-petit-chat.vro
' run-idle "$build" "$home/modules" "$exercise"
