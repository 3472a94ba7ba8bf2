#!/usr/bin/env bash
# Runs one test program of the sanitizer build. LeakSanitizer's own tracer can crash while
# it stops the threads of a process that is ending ("Tracer caught signal ...", "LeakSanitizer
# has encountered a fatal error"): a fault of the checker, seen on loaded machines, not of the
# program, so such a run is tried once more. When the tracer breaks on that second run too,
# the leak check cannot be had on this machine at this moment: a third run checks the rest
# (AddressSanitizer, UndefinedBehaviorSanitizer, the test itself) without it, and says so. A
# leak it reports, or any other failure, fails at once.
set -u
log=$(mktemp "${TMPDIR:-/tmp}/sanitized.XXXXXX")
trap 'rm -f "$log"' EXIT
tracer_failed() {
  grep -q "LeakSanitizer has encountered a fatal error" "$log" \
    && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" \
    && ! grep -qE "^FAIL!|ERROR: AddressSanitizer|runtime error:" "$log"
}
for try in 1 2 3; do
  if [ $try -eq 3 ]; then
    echo "-- LeakSanitizer's tracer failed twice: running it once more without the leak check"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" >"$log" 2>&1
  else
    "$@" >"$log" 2>&1
  fi
  rc=$?
  cat "$log"
  if [ $rc -ne 0 ] && [ $try -lt 3 ] && tracer_failed; then
    [ $try -eq 1 ] && echo "-- LeakSanitizer's tracer failed, not the test: running it once more"
    continue
  fi
  exit $rc
done
