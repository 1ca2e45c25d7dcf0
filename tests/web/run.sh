#!/usr/bin/env bash
# Builds the page (scripts/web.sh --build) and runs its tests in headless
# Chromium. QXB_WEB_NATIVE names a native build folder to take the data files
# and the terminal edition from (scripts/test.sh passes build-test).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/web.sh" --build
native="${QXB_WEB_NATIVE:-$top/build-web/native}"
# Debian's python3, which has the websocket module (another may come first in PATH).
exec /usr/bin/python3 "$top/tests/web/test_web.py" "$top/build-web/dist/web" "$native/dist" "$@"
