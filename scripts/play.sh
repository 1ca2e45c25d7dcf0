#!/usr/bin/env bash
# Builds the game for playing (optimised, no sanitizers, no tests or tools)
# and starts the Czech edition; QXB_EDITION=us starts the universal edition
# instead, QXB_EDITION=en the English one. Only the chosen edition's program
# and data files are built.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
edition=${QXB_EDITION:-cs}
case "$edition" in
  cs | us | en) ;;
  *)
    echo "play: QXB_EDITION is cs (Czech), us (universal) or en (English), not '$edition'" >&2
    exit 2
    ;;
esac
bash "$top/scripts/setup.sh" play
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQXB_TESTS=OFF >/dev/null
echo "play: building the game ..."
cmake --build "$top/build" --target "qxb_$edition" "qxb_data_$edition" -- --quiet
cd "$top/build/dist/$edition"
exec ./qxb
