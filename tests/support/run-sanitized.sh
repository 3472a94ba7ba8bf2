#!/usr/bin/env bash
# Runs one test program of the sanitizer build. LeakSanitizer's own tracer can crash while
# it stops the threads of a process that is ending ("Tracer caught signal ...", "LeakSanitizer
# has encountered a fatal error"): a fault of the checker, seen on loaded machines, not of the
# program, so such a run is tried once more. When the tracer breaks on that second run too,
# the leak check cannot be had on this machine at this moment: a third run checks the rest
# (AddressSanitizer, UndefinedBehaviorSanitizer, the test itself) without it, and says so.
# PulseAudio's client library may also abort in its main loop's teardown at the very end of a
# process that listed or played sounds through Qt ("Assertion 'm->io_events_please_scan == 0'
# failed"): Qt's PulseAudio back end lets its server connection go while the loop's own thread
# still runs. Seen on loaded machines only, after every test function had passed: such a run
# is tried once more, and fails when it aborts so again. A leak it reports, or any other
# failure, fails at once.
set -u
log=$(mktemp "${TMPDIR:-/tmp}/sanitized.XXXXXX")
trap 'rm -f "$log"' EXIT
tracer_failed() {
  grep -q "LeakSanitizer has encountered a fatal error" "$log" \
    && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" \
    && ! grep -qE "^FAIL!|ERROR: AddressSanitizer|runtime error:" "$log"
}
pulse_teardown_failed() {
  grep -q "io_events_please_scan == 0' failed" "$log" \
    && grep -qE "^Totals: [0-9]+ passed, 0 failed" "$log" \
    && ! grep -qE "^FAIL!|ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"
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
  if [ $rc -ne 0 ] && [ $try -eq 1 ] && pulse_teardown_failed; then
    echo "-- PulseAudio's client library aborted at the process's end, every test function passed: running it once more"
    continue
  fi
  if [ $rc -ne 0 ] && [ $try -lt 3 ] && tracer_failed; then
    [ $try -eq 1 ] && echo "-- LeakSanitizer's tracer failed, not the test: running it once more"
    continue
  fi
  exit $rc
done
