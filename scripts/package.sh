#!/usr/bin/env bash
# Builds the Debian package qxb_<version>_amd64.deb (optimised, no
# sanitizers, no tests) and puts it in the current folder:
#
#   scripts/package.sh [BUILD_DIR]        (default: build-package)
#   sudo apt install ./qxb_*.deb
#
# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
bash "$top/scripts/setup.sh" package
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQXB_TESTS=OFF >/dev/null
echo "package: building the game (a minute or two the first time) ..."
cmake --build "$build" -- --quiet
(cd "$build" && rm -f qxb_*_amd64.deb && cpack -G DEB >/dev/null)
deb=$(cd "$build" && ls qxb_*_amd64.deb)
cp "$build/$deb" .
echo "package: $(pwd)/$deb"
