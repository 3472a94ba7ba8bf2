#!/usr/bin/env bash
# CPU time and context switches of a program left alone, under a fresh X server (Xvfb,
# 1280x800): an empty Qt Widgets window (the floor), the program's main window at its home
# page (as the splash screen shows it once the user has chosen; its idle hint comes and goes)
# and the program in an exercise launched directly on the shipped module. Each is started, left to settle, then measured
# over the idle period (60 s by default) from /proc: CPU is the run time of every thread
# (schedstat); switches are the context switches of every thread, told apart: a voluntary one
# is a sleep, so one wake-up each, an involuntary one a preemption (the kernel giving the CPU
# to another task, mostly the X server just woken by a request).
# Each program is left 35 s to settle by default: Qt's shared thread pool, which scales pictures
# on several threads while the first frames are drawn, lets those threads go 30 s after their
# last task. Qt's pixmap cache ages what the start-up put in it for about two minutes more,
# waking the program every 10 s until it is empty; a settle time of 150 s measures the idle
# state that follows.
# Usage: bench/run-idle-bench.sh [build dir] [seconds] [exercise name] [settle seconds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
seconds=${2:-60}
exercise=${3:-ExerciceImagesEnOrdre}
settle=${4:-35}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/modules"
cp "$top/data/le-petit-chat.vro" "$home/modules/"
export HOME=$home TMPDIR=$home QT_XCB_GL_INTEGRATION=none VRO_SECONDS=$seconds VRO_SETTLE=$settle VRO_BUILD=$build
export VIRELO_NETWORK_UPDATESERVER=http://127.0.0.1:9/ VIRELO_NETWORK_WEBADMINXML=http://127.0.0.1:9/
export VIRELO_NETWORK_WPADURL=http://127.0.0.1:9/wpad.dat PULSE_SERVER=unix:/nonexistent/none
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
set -u
# One line per thread: its id, CPU nanoseconds, voluntary and involuntary context switches so far.
sample() {
  local t run
  for t in /proc/$1/task/*; do
    read -r run _ < "$t/schedstat" 2>/dev/null || continue
    echo "${t##*/} $run $(awk "/^voluntary_ctxt_switches/ {v = \$2} /^nonvoluntary_ctxt_switches/ {n = \$2} END {print v, n}" "$t/status" 2>/dev/null)"
  done
}
# What every thread did between two samples: threads of both by difference, threads born
# in between in full (a thread that ended in between is not counted).
difference() {
  awk "NR == FNR {ns[\$1] = \$2; v[\$1] = \$3; p[\$1] = \$4; next} {n += \$2 - ns[\$1]; w += \$3 - v[\$1]; q += \$4 - p[\$1]} END {printf \"%.1f %d %d\", n / 1e6, w, q}" "$1" "$2"
}
measure() {
  local label=$1; shift
  (cd "$VRO_BUILD" && VRO_STAY=1 exec "$@") >/dev/null 2>&1 &
  local pid=$!
  sleep "$VRO_SETTLE"
  sample $pid > "$TMPDIR/before"
  sleep "$VRO_SECONDS"
  sample $pid > "$TMPDIR/after"
  kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
  read -r ms wakeups preemptions < <(difference "$TMPDIR/before" "$TMPDIR/after")
  printf "%-40s %8s ms CPU  %6s switches (%s wake-ups, %s preemptions) in %s s, from %s s after the start\n" \
    "$label" "$ms" "$((wakeups + preemptions))" "$wakeups" "$preemptions" "$VRO_SECONDS" "$VRO_SETTLE"
}
measure "empty window" "$1/bench/vro-bench-floor" vide
measure "home page" "$1/bench/vro-bench-startup" fenetre
measure "$3 (le-petit-chat)" "$1/app/dunmarsh-marbelune" --exercice=$3 --module=$2/le-petit-chat.vro
' run-idle "$build" "$home/modules" "$exercise"
