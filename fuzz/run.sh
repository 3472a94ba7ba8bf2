#!/usr/bin/env bash
# Builds the fuzz targets (build-fuzz/, clang) and runs each for a given time, several at
# once, each from its committed seeds plus what earlier runs found. Fails when a target
# crashes, leaks, hangs or trips a sanitizer; the input that did it is kept.
#
#   fuzz/run.sh [seconds per target, default 60] [target...]
#
# VIRELO_FUZZ_JOBS targets run at once (default 4); VIRELO_FUZZ_BUILD names the build
# folder (default build-fuzz); results (logs, corpora, crash inputs) go to its fuzz-results/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${VIRELO_FUZZ_BUILD:-$top/build-fuzz}
jobs=${VIRELO_FUZZ_JOBS:-4}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(xmlrpc_response xmlrpc_request lom_import vcard simplecrypt wave_header ogg http_header package_open
           module_config picture box_listing)
fi

CXX=clang++ "$top/scripts/build.sh" "$build" -DVIRELO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null

results=$build/fuzz-results
mkdir -p "$results"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0:quarantine_size_mb=64
export LSAN_OPTIONS=suppressions=$top/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$top/tests/support/ubsan.supp
export QT_QPA_PLATFORM=offscreen

run_one() {
  local t=$1
  local corpus=$results/corpus-$t
  mkdir -p "$corpus" "$results/crashes-$t"
  # Each run's files go to a folder of its own (in memory when the machine has it, long
  # outputs to the disk), removed afterwards whatever the run's end.
  local tmp disk
  tmp=$(mktemp -d /dev/shm/virelo-fuzz-$t.XXXXXX 2>/dev/null || mktemp -d)
  disk=$(mktemp -d "$build/fuzz-tmp-$t.XXXXXX")
  local rc=0
  # -timeout: one input that takes this long is a hang; -rss_limit_mb: memory that follows
  # the input instead of the limits is a failure too.
  TMPDIR=$tmp VIRELO_FUZZ_DISK_DIR=$disk "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$results/crashes-$t/" \
      "$corpus" "$top/fuzz/corpus/$t" >"$results/$t.log" 2>&1 || rc=$?
  rm -rf "$tmp" "$disk"
  return $rc
}

pids=()
names=()
status=0
wait_one() {
  local pid=${pids[0]} t=${names[0]}
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
  local execs
  if wait "$pid"; then
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$results/$t.log" | awk '{print $2}' | tail -1)
    echo "fuzz $t: clean, ${execs:-?} executions in ${seconds} s"
  else
    echo "fuzz $t: FAILED (log $results/$t.log, input in $results/crashes-$t/)"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$results/$t.log" | head -8 || true
    status=1
  fi
}

for t in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$t" ] || { echo "fuzz $t: no such target"; exit 2; }
  while [ ${#pids[@]} -ge "$jobs" ]; do wait_one; done
  run_one "$t" &
  pids+=($!)
  names+=("$t")
done
while [ ${#pids[@]} -gt 0 ]; do wait_one; done
exit $status
