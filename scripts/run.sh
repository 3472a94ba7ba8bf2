#!/usr/bin/env bash
# Installs what is missing, builds the program and what it needs at run time (its
# translations; the shipped modules are used from data/) and starts it (arguments are passed
# on). The tests are built by scripts/test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
VIRELO_TARGETS="dunmarsh-marbelune translations" "$top/scripts/build.sh" "$top/build"
# The program finds its translations in ./lang and its shipped modules in ./data.
cd "$top/build"
[ -e data ] || ln -s "$top/data" data
exec ./app/dunmarsh-marbelune "$@"
