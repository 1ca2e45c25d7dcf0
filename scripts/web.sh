#!/usr/bin/env bash
# Builds the game in a web page and serves it on 127.0.0.1 (the address is
# printed; Ctrl+C stops the server). The page is the static folder
# build-web/dist/web/, which any web server or CDN can host as it is.
#
#   scripts/web.sh            build, then serve on a free port (QXB_WEB_PORT sets one)
#   scripts/web.sh --build    build only
#
# The data files come from a native build (build-web/native, Release; or the
# build folder QXB_WEB_NATIVE names, already built), which also makes the
# terminal edition the tests compare saves with. The game is built for size
# (-Oz with link-time optimisation): the page fetches it before it can start.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" play
bash "$top/scripts/setup-web.sh"

out="$top/build-web"
native="${QXB_WEB_NATIVE:-$out/native}"
wasm="$out/wasm"
jobs="${QXB_JOBS:-6}"

if [ -z "${QXB_WEB_NATIVE:-}" ]; then
  cmake -S "$top" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQXB_TESTS=OFF >/dev/null
  cmake --build "$native" -j "$jobs"
fi

emcmake cmake -S "$top" -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQXB_WEB_DATA_DIR="$native/dist" -DQXB_WEB_SITE_DIR="$out/dist/web" \
  -DCMAKE_CXX_FLAGS_RELEASE="-Oz -flto -DNDEBUG" >/dev/null
cmake --build "$wasm" -j "$jobs"
site="$out/dist/web"
echo "web: the site is $site/"

[ "${1:-}" = "--build" ] && exit 0
exec /usr/bin/python3 "$top/web/serve.py" "$site" "${QXB_WEB_PORT:-0}"
