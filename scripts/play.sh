#!/usr/bin/env bash
# Builds QXB (optimised, no sanitizers) and starts the Czech edition.
# QXB_EDITION=us starts the universal edition instead.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQXB_TESTS=OFF >/dev/null
cmake --build "$top/build"
cd "$top/build/dist/${QXB_EDITION:-cs}"
exec ./qxb
