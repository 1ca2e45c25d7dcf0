#!/usr/bin/env bash
# Builds the game for playing (optimised, no sanitizers, no tests or tools)
# and starts the first edition of editions.txt, the Czech one;
# QXB_EDITION=NAME starts the edition of that name instead (us the universal
# edition, en the English one). Only the chosen edition's program and data
# files are built.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
names=$(grep -v '^#' "$top/editions.txt" | cut -d'|' -f1)
edition=${QXB_EDITION:-$(printf '%s\n' "$names" | head -n 1)}
if ! printf '%s\n' "$names" | grep -qxF -- "$edition"; then
  echo "play: QXB_EDITION names an edition of editions.txt ($(printf '%s\n' "$names" | paste -sd' ')), not '$edition'" >&2
  exit 2
fi
bash "$top/scripts/setup.sh" play
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQXB_TESTS=OFF >/dev/null
echo "play: building the game ..."
cmake --build "$top/build" --target "qxb_$edition" "qxb_data_$edition" -- --quiet
cd "$top/build/dist/$edition"
exec ./qxb
