#!/usr/bin/env bash
# Times the package object's open and save against unzip and Python's zipfile on the same
# incompressible files, and reports peak memory. Usage: bench/run-bench.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=7
export QT_QPA_PLATFORM=offscreen

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

for variant in "16" "16 12"; do
  set -- $variant
  folder=$work/folder-$#; rm -rf "$folder"
  python3 "$top/bench/make-incompressible-folder.py" "$folder" "$@"
  size=$(du -sm "$folder" | cut -f1)
  echo "== module of $size MiB (largest entry $( [ $# -gt 1 ] && echo "$2 MiB" || echo "1 MiB"))"

  # Saving: the package object against Python's zipfile (deflated, default level).
  vro=$(for i in $(seq $runs); do "$build/bench/vro-bench-save" "$folder" "$work/m.vro" 2>/dev/null | awk '{print $(NF-1)}'; done | median)
  py=$(for i in $(seq $runs); do python3 - "$folder" "$work/p.zip" <<'PY'
import os, sys, time, zipfile
folder, out = sys.argv[1], sys.argv[2]
files = sorted(os.path.join(d, f) for d, _, fs in os.walk(folder) for f in fs)
t = time.perf_counter()
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for p in files:
        z.write(p, os.path.relpath(p, folder))
print("%.1f" % ((time.perf_counter() - t) * 1000))
PY
  done | median)
  echo "save: package object $vro ms, python zipfile $py ms, ratio $(awk -v a="$vro" -v b="$py" "BEGIN {printf \"%.2f\", a / b}")"
  echo "save peak RSS: package object $(peak "$build/bench/vro-bench-save" "$folder" "$work/m.vro") KiB"

  # Opening: the package object against unzip -q into a fresh folder.
  vro=$(for i in $(seq $runs); do "$build/bench/vro-bench-open" "$work/m.vro" 2>/dev/null | awk '{print $(NF-1)}'; done | median)
  uz=$(for i in $(seq $runs); do d=$(mktemp -d -p "$work"); s=$(date +%s%N); unzip -q "$work/m.vro" -d "$d"; e=$(date +%s%N); rm -rf "$d"; awk -v s="$s" -v e="$e" "BEGIN {printf \"%.1f\\n\", (e - s) / 1000000}"; done | median)
  echo "open: package object $vro ms, unzip -q $uz ms, ratio $(awk -v a="$vro" -v b="$uz" "BEGIN {printf \"%.2f\", a / b}")"
  echo "open peak RSS: package object $(peak "$build/bench/vro-bench-open" "$work/m.vro") KiB"
done
