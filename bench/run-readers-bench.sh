#!/usr/bin/env bash
# Times the readers of outside input at 1x, 2x and 4x their input and reports their peak
# memory, to show that time grows linearly and memory does not follow the input: the
# package open (a sound module, and the overlapping-entries bomb it refuses), the wave
# header reader (many chunks before the format, and a format chunk beyond INT_MAX in a
# sparse file) and the Ogg-to-wave conversion (long silence in a small file).
# Usage: bench/run-readers-bench.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
bin=$build/bench/vro-bench-readers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export HOME=$work/home
mkdir -p "$HOME"
runs=3

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# "<ms> <peak KiB> <outcome>" of one reader on one input, the median time of $runs runs.
measure() {
  local times=() peak outcome line
  for i in $(seq $runs); do
    line=$( { /usr/bin/time -f 'peak %M' "$bin" "$@" 2>&1 >&3 | grep '^peak' >"$work/peak"; } 3>&1 )
    times+=("$(echo "$line" | awk '{print $(NF-1)}')")
    outcome=$(echo "$line" | cut -d' ' -f2- | sed 's/ [0-9.]* ms$//')
    peak=$(awk '{print $2}' "$work/peak")
  done
  printf '%8s ms %9s KiB  %s\n' "$(printf '%s\n' "${times[@]}" | median)" "$peak" "$outcome"
}
row() { printf '  %-44s' "$1"; shift; measure "$@"; }

echo "== package open"
for n in 8 16 32; do
  python3 - "$work/module-$n.vro" "$n" <<'PY'
import os, sys, zipfile
path, n = sys.argv[1], int(sys.argv[2])
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("mimetype", "application/virelo")
    for i in range(n):
        z.writestr("data/son-%03d.ogg" % i, os.urandom(1024 * 1024))
PY
  row "module of $n MiB ($n entries)" open "$work/module-$n.vro"
done
for n in 60 120 240; do
  python3 "$top/tests/package/virelofilev1/ziptool.py" overlap "$work/overlap-$n.vro" same "$n" $((30 * 1024 * 1024))
  row "$n entries on one 30 MiB block ($(( $(stat -c %s "$work/overlap-$n.vro") / 1024 )) KiB)" open "$work/overlap-$n.vro"
done

echo "== wave header read"
for n in 100000 200000 400000; do
  python3 - "$work/chunks-$n.wav" "$n" <<'PY'
import struct, sys
path, n = sys.argv[1], int(sys.argv[2])
junk = b"JUNK" + struct.pack("<I", 2) + b"ab"
fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 2, 44100, 176400, 4, 16)
body = b"WAVE" + junk * n + fmt + b"data" + struct.pack("<I", 4) + bytes(4)
open(path, "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY
  row "$n chunks before the format" wave "$work/chunks-$n.wav"
done
for g in 1 2 4; do
  size=$((g * 1024 * 1024 * 1024 - 2))
  python3 - "$work/sparse-$g.wav" "$size" <<'PY'
import struct, sys
path, size = sys.argv[1], int(sys.argv[2])
head = b"RIFF" + struct.pack("<I", 0xFFFFFFFF) + b"WAVE" + b"fmt " + struct.pack("<I", size)
head += struct.pack("<HHIIHH", 1, 2, 44100, 176400, 4, 16)
with open(path, "wb") as f:
    f.write(head)
    f.truncate(20 + size)
PY
  row "format chunk of $g GiB (sparse file)" wave "$work/sparse-$g.wav"
done

echo "== Ogg to wave"
sox -n -r 192000 -c 2 -b 16 "$work/short.wav" trim 0 1
oggenc -Q -o "$work/short.ogg" "$work/short.wav"
for n in 12500 25000 50000; do
  python3 "$top/tests/multimedia/vireloaudiov1/oggtool.py" stretch "$work/short.ogg" "$work/long-$n.ogg" "$n"
  row "$(( n * 1024 / 192000 )) s of 192 kHz stereo ($(( $(stat -c %s "$work/long-$n.ogg") / 1024 )) KiB)" \
      oggtowave "$work/long-$n.ogg" "$work/out.wav"
  rm -f "$work/out.wav"
done
python3 "$top/tests/multimedia/vireloaudiov1/oggtool.py" stretch "$work/short.ogg" "$work/fifty.ogg" 562500
row "50 min of 192 kHz stereo ($(( $(stat -c %s "$work/fifty.ogg") / 1024 )) KiB)" oggtowave "$work/fifty.ogg" "$work/out.wav"
