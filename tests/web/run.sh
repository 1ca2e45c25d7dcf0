#!/usr/bin/env bash
# Builds the page (scripts/web.sh --build) and runs its tests: Debian's
# eslint over the page's script (no warning allowed), the unit tests of its
# pure parts in Node, then the page itself in headless Chromium.
# QXB_WEB_NATIVE names a native build folder to take the data files, the
# renderer's tool and the terminal edition from (scripts/test.sh passes
# build-test).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/scripts/web.sh" --build

# Debian's eslint finds its own modules under /usr/share/nodejs. It is run
# from the top of the tree: its ignore rules refuse a file outside the
# working folder (scripts/test.sh calls this from the build folder).
(cd "$top" && NODE_PATH=/usr/share/nodejs eslint --no-eslintrc -c web/.eslintrc.json --max-warnings 0 \
  web/*.mjs web/sw.js tests/web/unit/*.mjs)
echo "web: eslint found nothing"
node --test "$top"/tests/web/unit/

native="${QXB_WEB_NATIVE:-$top/build-web/native}"
# Debian's python3, which has the websocket module (another may come first in PATH).
# The page on a desktop, then on a phone; a name given runs only that test.
status=0
/usr/bin/python3 "$top/tests/web/test_web.py" "$top/build-web/dist/web" "$native/dist" "$@" || status=1
/usr/bin/python3 "$top/tests/web/test_phone.py" "$top/build-web/dist/web" "$native/dist" "$@" || status=1
exit $status
