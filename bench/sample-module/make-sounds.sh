#!/usr/bin/env bash
# Speaks the step texts and the instructions in French (espeak-ng) and encodes them as
# Ogg Vorbis (oggenc) into sons/. Run from anywhere; the results are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$here/sons"
grep -hv '^#' "$here/histoire.txt" "$here/consignes.txt" | while IFS='|' read -r name text; do
  espeak-ng -v fr-fr -s 140 -w "$tmp/$name.wav" "$text"
  oggenc -Q -q 3 -o "$here/sons/$name.ogg" "$tmp/$name.wav"
done
