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

# Tests never touch the real home folder or settings (settings follow HOME, so a test can
# give itself a home of its own).
export HOME=$(mktemp -d /tmp/virelo-home.XXXXXX)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_odr_violation=0
export LSAN_OPTIONS=suppressions=$top/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$top/tests/support/ubsan.supp

status=0
for b in $builds; do
  dir=$top/build-test-$b
  extra=()
  [ "$b" = asan ] && extra=(-DVIRELO_SANITIZE=ON)
  echo "== build $b"
  "$top/scripts/build.sh" "$dir" "${extra[@]}"
  echo "== tests $b"
  if ! "$top/tests/support/with-pulseaudio.sh" \
       ctest --test-dir "$dir" --output-on-failure -j"${VIRELO_JOBS:-$(nproc)}" --timeout 600; then
    status=1
  fi
done
rm -rf "$HOME"
exit $status
