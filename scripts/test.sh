#!/usr/bin/env bash
# Builds QXB with AddressSanitizer and UBSan, warnings as errors, and runs
# every test: unit tests on the virtual console, end-to-end tests of the
# real programs in tmux.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
build="$top/build-test"
jobs=$(nproc)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQXB_SANITIZE=ON -DQXB_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 900
