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

status=0
for b in $builds; do
  dir=$top/build-test-$b
  extra=()
  [ "$b" = asan ] && extra=(-DVIRELO_SANITIZE=ON)
  echo "== build $b"
  "${build_env[@]}" "$top/scripts/build.sh" "$dir" "${extra[@]}"
  echo "== tests $b"
  if ! "$top/tests/support/with-pulseaudio.sh" \
       ctest --test-dir "$dir" --output-on-failure -j"${VIRELO_JOBS:-$(nproc)}" --timeout 600; then
    status=1
  fi
done
exit $status
