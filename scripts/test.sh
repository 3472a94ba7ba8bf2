#!/usr/bin/env bash
# Installs what is missing, builds twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
# VIRELO_TEST_BUILDS=plain (or asan) limits the run to one build; VIRELO_JOBS sets how many
# compilers and tests run at once (default: one per core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
builds=${VIRELO_TEST_BUILDS:-plain asan}

# Every include of a framework header is declared and the component graph has no cycle.
python3 "$top/scripts/components.py" --check
# The builds keep the user's own environment (a compiler cache in the home folder, say).
build_env=(env HOME="$HOME" ${XDG_CACHE_HOME:+XDG_CACHE_HOME="$XDG_CACHE_HOME"} ${TMPDIR:+TMPDIR="$TMPDIR"})

# Tests never touch the real home folder or settings (settings follow HOME, so a test can
# give itself a home of its own).
export HOME=$(mktemp -d /tmp/virelo-home.XXXXXX)
# Nothing else of the user's session or of other runs reaches the tests: the settings and
# data folders follow HOME, temporary files and local message sockets go to a folder of this
# run (two runs on one machine never meet), and every machine runs them under the locale
# that every Debian 12 holds.
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME LANGUAGE
export TMPDIR=$(mktemp -d /tmp/virelo-tmp.XXXXXX)
chmod 1777 "$TMPDIR" # open to every user, as /tmp: tests play another user's socket there
export LC_ALL=C.UTF-8 LANG=C.UTF-8
trap 'rm -rf "$HOME" "$TMPDIR"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0
export LSAN_OPTIONS=suppressions=$top/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$top/tests/support/ubsan.supp

# One build's tests. Each run has its own sound server, so two runs never hear each other.
run_tests() {
  "$top/tests/support/with-pulseaudio.sh" \
      ctest --test-dir "$top/build-test-$1" --output-on-failure -j"${VIRELO_JOBS:-$(nproc)}" --timeout 600
}

# A build's tests run while the next build compiles: the sound tests, which mostly wait for
# sounds to play one after the other, then overlap with the compilers instead of leaving the
# cores idle. Their report is printed once they end, in the order of the builds.
status=0
pending=
pending_log=
finish_pending() {
  [ -n "$pending" ] || return 0
  local rc=0
  wait "$pending" || rc=$?
  echo "== tests $pending_build"
  cat "$pending_log"
  rm -f "$pending_log"
  [ $rc -eq 0 ] || status=1
  pending=
}
for b in $builds; do
  dir=$top/build-test-$b
  extra=()
  [ "$b" = asan ] && extra=(-DVIRELO_SANITIZE=ON)
  echo "== build $b"
  # Beside running tests the compilers yield: they take the cores the tests leave idle.
  yield=()
  [ -n "$pending" ] && yield=(nice -n 10)
  if ! "${yield[@]}" "${build_env[@]}" "$top/scripts/build.sh" "$dir" "${extra[@]}"; then
    finish_pending
    exit 1
  fi
  finish_pending
  pending_log=$(mktemp "$TMPDIR/tests-$b.XXXXXX")
  pending_build=$b
  run_tests "$b" >"$pending_log" 2>&1 &
  pending=$!
done
finish_pending
exit $status
