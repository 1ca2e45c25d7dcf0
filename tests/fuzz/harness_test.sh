#!/bin/bash
# The fuzz targets' scratch folders, run as the plain programs of an
# ordinary build: inputs that type save names with a path write nothing
# outside the folder (as root too, where "/" is writable), relative paths
# given to the target still mean the same file after the first input, and
# nothing of the run is left in /tmp.
set -u
bin="$QXB_BUILD_DIR/tests/fuzz"
work=$(mktemp -d "${TMPDIR:-/tmp}/qxb-fuzz-harness.XXXXXX")
probe="qxb-fuzz-probe-$$"
trap 'rm -rf "$work"; rm -f "/$probe.sav" "/tmp/$probe.sav" "$work/../$probe.sav"' EXIT
fail() { echo "FAIL: fuzz_harness: $*"; exit 1; }

cd "$work" || exit 1
mkdir inputs
# The game (first byte 0): F5 with an absolute name, Enter, a key; again
# under /tmp and with ../ and ..\ ahead of the name; then F10.
printf '\000\000\077/%s\r \000\077/tmp/%s\r \000\077../%s\r \000\077..\\%s\r \000\104' \
    "$probe" "$probe" "$probe" "$probe" >inputs/paths.keys
# The line editor (first byte odd) typing and leaving.
printf '\001abc\r' >inputs/editor.keys
before=$(ls -d /tmp/qxb-fuzz-* 2>/dev/null | sort)
"$bin/fuzz_keys" inputs/paths.keys inputs/editor.keys inputs/paths.keys >log 2>&1 || { cat log; fail "the run failed"; }
grep -q "run_inputs: 3 inputs" log || { cat log; fail "not every input ran (a relative path after the first input?)"; }
for f in "/$probe.sav" "/tmp/$probe.sav" "$work/../$probe.sav"; do
    [ ! -e "$f" ] || fail "an input wrote $f"
done
[ "$(ls -A "$work" | sort | tr '\n' ' ')" = "inputs log " ] || fail "an input wrote into the folder it was started from: $(ls -A "$work")"
after=$(ls -d /tmp/qxb-fuzz-* 2>/dev/null | sort)
[ "$before" = "$after" ] || fail "the scratch folder stayed: $(comm -13 <(echo "$before") <(echo "$after"))"
[ "$(id -u)" = 0 ] && echo "PASS: fuzz_harness (as root)" || echo "PASS: fuzz_harness (not root: / was not writable anyway)"
