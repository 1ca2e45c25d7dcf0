#!/usr/bin/env bash
# Builds QXB with AddressSanitizer and UBSan, warnings as errors, and runs
# every test: the fuzz targets for a bounded time (QXB_FUZZ_SECONDS, default
# 60 each; 0 skips them), then the unit tests on the virtual console and the
# end-to-end tests of the real programs in tmux.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" test
build="$top/build-test"
jobs=$(nproc)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQXB_SANITIZE=ON -DQXB_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
if [ "${QXB_FUZZ_SECONDS:-60}" != 0 ]; then
  bash "$top/scripts/fuzz.sh"
fi
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 900
