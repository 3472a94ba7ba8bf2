#!/usr/bin/env bash
# Start-up to the first painted frame under a fresh X server (Xvfb, 1280x800): an empty Qt
# Widgets program linked against Qt alone (the floor), the splash screen as the program
# starts it, the home page, and each exercise launched directly on each shipped module (data/*.vro). The forms are
# run in turn, round after round (9 rounds), so that a change in the machine's load touches
# them alike; prints the median of each and its ratio to the empty window.
# Usage: bench/run-startup-bench.sh [build dir] [rounds]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
rounds=${2:-9}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The record exercise writes the pupil's recordings back into its module: work on copies.
mkdir -p "$home/modules"
cp "$top"/data/*.vro "$home/modules/"
# OpenGL left out of every form, the empty window's too: the program leaves it out by itself
# (a plain Qt window loads the system's OpenGL driver at its first show, some 35 ms), and the
# ratios compare the programs' own work.
export HOME=$home QT_XCB_GL_INTEGRATION=none VRO_ROUNDS=$rounds VRO_MODULES=$home/modules
# No service of the platform answers: the update request fails at once on the local port 9.
export VIRELO_NETWORK_UPDATESERVER=http://127.0.0.1:9/ VIRELO_NETWORK_WEBADMINXML=http://127.0.0.1:9/
export VIRELO_NETWORK_WPADURL=http://127.0.0.1:9/wpad.dat PULSE_SERVER=unix:/nonexistent/none
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
set -u
bench=$1 floorbench=$2
forms=("vide" "splash" "accueil")
for module in "$VRO_MODULES"/*.vro; do
  for exercise in ExerciceImagesEnOrdre ExerciceAssocieTexte ExerciceEcouteHistoire ExerciceEnregistre; do
    forms+=("exercice $exercise $module")
  done
done
run() {
  local program=$bench
  [ "$1" = vide ] && program=$floorbench
  VRO_T0=$(date +%s%N) timeout 60 "$program" $1 2>/dev/null | awk "{print \$(NF-1)}"
}
# one unmeasured start of each first, so that every measured one finds the files in the page cache
for f in "${forms[@]}"; do run "$f" >/dev/null || true; done
declare -A times
for ((r = 0; r < VRO_ROUNDS; r++)); do
  for f in "${forms[@]}"; do times[$f]+="$(run "$f") "; done
done
median() { tr " " "\n" | grep . | sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
floor=$(echo "${times[vide]}" | median)
for f in "${forms[@]}"; do
  m=$(echo "${times[$f]}" | median)
  set -- $f
  label=$1
  [ "$1" = exercice ] && label="$2 ($(basename "$3"))"
  printf "%-44s %7s ms  %5.2fx\n" "$label" "$m" "$(awk -v a="$m" -v b="$floor" "BEGIN {print a / b}")"
done' run-startup "$build/bench/vro-bench-startup" "$build/bench/vro-bench-floor"
