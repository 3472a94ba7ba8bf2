#!/usr/bin/env bash
# Configures and builds into the given folder (default build/); extra arguments go to cmake.
# VIRELO_TARGETS (blank-separated) builds only those targets and what they need.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
shift || true
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
[ -n "${VIRELO_TARGETS:-}" ] && targets=(--target ${VIRELO_TARGETS})
cmake --build "$dir" -j"${VIRELO_JOBS:-$(nproc)}" "${targets[@]}"
