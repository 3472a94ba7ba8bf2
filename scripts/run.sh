#!/usr/bin/env bash
# Installs what is missing, builds and starts the program (arguments are passed on).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh" "$top/build"
# The program finds its translations in ./lang and its shipped modules in ./data.
cd "$top/build"
[ -e data ] || ln -s "$top/data" data
exec ./app/dunmarsh-marbelune "$@"
