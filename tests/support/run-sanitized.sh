#!/usr/bin/env bash
# Runs one test program of the sanitizer build. LeakSanitizer's own tracer can crash while
# it stops the threads of a process that is ending ("Tracer caught signal ...", "LeakSanitizer
# has encountered a fatal error"): a fault of the checker, seen on loaded machines, not of the
# program, so such a run is tried once more. A leak it reports, or any other failure, fails
# at once.
set -u
log=$(mktemp "${TMPDIR:-/tmp}/sanitized.XXXXXX")
trap 'rm -f "$log"' EXIT
for try in 1 2; do
  "$@" >"$log" 2>&1
  rc=$?
  cat "$log"
  if [ $rc -ne 0 ] && [ $try -eq 1 ] \
     && grep -q "LeakSanitizer has encountered a fatal error" "$log" \
     && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" \
     && ! grep -qE "^FAIL!|ERROR: AddressSanitizer|runtime error:" "$log"; then
    echo "-- LeakSanitizer's tracer failed, not the test: running it once more"
    continue
  fi
  exit $rc
done
