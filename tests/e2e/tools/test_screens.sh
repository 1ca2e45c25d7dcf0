#!/usr/bin/env bash
# The pictures of the screens under docs/screens are those the game draws
# now: qxb_screenshots plays the three moments afresh and every picture (PNG,
# the VGA renderer's frame) must equal its committed copy byte for byte. After a change that alters a
# screen: cmake --build build --target qxb_update_screens, and commit them.
set -u

: "${QXB_SOURCE_DIR:=$(cd "$(dirname "$0")/../../.." && pwd)}"
: "${QXB_BUILD_DIR:=$QXB_SOURCE_DIR/build}"
: "${QXB_DIST_DIR:=$QXB_BUILD_DIR/dist}"
export ASAN_OPTIONS=detect_leaks=0

tool="$QXB_BUILD_DIR/tools/screenshots/qxb_screenshots"
[ -x "$tool" ] || { echo "FAIL: test_screens: not built: $tool" >&2; exit 1; }

fresh=$(mktemp -d "${TMPDIR:-/tmp}/qxb-screens.XXXXXX")
trap 'rm -rf "$fresh"' EXIT

"$tool" "$QXB_DIST_DIR/cs" "$fresh" || { echo "FAIL: test_screens: qxb_screenshots failed" >&2; exit 1; }

failed=0
for name in title location death; do
    committed="$QXB_SOURCE_DIR/docs/screens/$name.png"
    if [ ! -f "$committed" ]; then
        echo "FAIL: test_screens: docs/screens/$name.png is missing" >&2
        failed=1
    elif ! cmp -s "$committed" "$fresh/$name.png"; then
        echo "FAIL: test_screens: docs/screens/$name.png is stale; the game now draws another picture" >&2
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    echo "Run: cmake --build $QXB_BUILD_DIR --target qxb_update_screens" >&2
    exit 1
fi
echo "PASS: test_screens: the three pictures are current"
