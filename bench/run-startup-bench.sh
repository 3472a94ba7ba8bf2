#!/usr/bin/env bash
# Start-up to the first painted frame under a fresh X server (Xvfb, 1280x800): an empty Qt
# Widgets program (the floor), the splash screen as the program starts it, and the home page.
# Prints the median of each over 9 runs. Usage: bench/run-startup-bench.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home QT_XCB_GL_INTEGRATION=none
# No service of the platform answers: the update request fails at once on the local port 9.
export VIRELO_NETWORK_UPDATESERVER=http://127.0.0.1:9/ VIRELO_NETWORK_WEBADMINXML=http://127.0.0.1:9/
export VIRELO_NETWORK_WPADURL=http://127.0.0.1:9/wpad.dat PULSE_SERVER=unix:/nonexistent/none
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
for form in vide splash accueil; do
  # one unmeasured start first, so that every measured one finds the files in the page cache
  VRO_T0=$(date +%s%N) "$0" $form >/dev/null 2>&1 || true
  ms=$(for i in 1 2 3 4 5 6 7 8 9; do VRO_T0=$(date +%s%N) "$0" $form 2>/dev/null | awk "{print \$2}"; done | median)
  echo "$form: $ms ms"
done' "$build/bench/vro-bench-startup"
