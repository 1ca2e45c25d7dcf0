#!/usr/bin/env bash
# `qxb --plain` on a short game, compared byte for byte with the transcript
# kept in tests/fixtures/plain_opening.txt: the title, the intro, one step,
# a command the game refuses, the inventory (F4), three saves, the load list
# with a name not found and a cancel, and F10. A stray frame or shading
# character, a row written twice or a frame of an animation shows as a
# difference. The same game is played on a tmpfs and in the build folder:
# the saves' listing reads the same on both. When a text of the game changes
# on purpose, rewrite the transcript with
# `cmake --build BUILD --target qxb_update_plain_transcript` (this script
# with --update) and read the diff before committing it.
source "$(dirname "$0")/../lib.sh"

input="$QXB_SOURCE_DIR/tests/fixtures/plain_opening.in"
golden="$QXB_SOURCE_DIR/tests/fixtures/plain_opening.txt"

# Plays the game copied into folder $1; the transcript goes to $2.
play_in()
{
    cp -p "$QXB_DIST_DIR/cs"/* "$1/" || e2e_fail "could not copy the game to $1"
    (cd "$1" && ./qxb --plain <"$input" >"$2" 2>"$2.err")
    e2e_assert_eq 0 "$?" "exit code after F10 in $1"
    [ -s "$2.err" ] && e2e_fail "standard error is not empty: $(cat "$2.err")"
}

dir=$(e2e_game_copy)
(cd "$dir" && ./qxb --plain <"$input" >"$E2E_TMP/out.txt" 2>"$E2E_TMP/err.txt")
rc=$?
e2e_assert_eq 0 "$rc" "exit code after F10"
[ -s "$E2E_TMP/err.txt" ] && e2e_fail "standard error is not empty: $(cat "$E2E_TMP/err.txt")"

for fs in /dev/shm "$QXB_BUILD_DIR"; do
    [ -d "$fs" ] && [ -w "$fs" ] || continue
    other=$(mktemp -d "$fs/qxb-golden.XXXXXX")
    e2e_on_exit "rm -rf '$other'"
    play_in "$other" "$E2E_TMP/other.txt"
    cmp -s "$E2E_TMP/out.txt" "$E2E_TMP/other.txt" ||
        e2e_fail "the transcript in $fs differs: $(diff "$E2E_TMP/out.txt" "$E2E_TMP/other.txt" | head -10)"
done

if [ "${1:-}" = "--update" ]; then
    cp "$E2E_TMP/out.txt" "$golden"
    e2e_pass "rewrote $golden"
fi

# What no transcript may hold, whatever the texts say: frames, shades, the
# rain's words (it gives one), the credit line's arrows, a line with trailing spaces, the
# same line twice in a row.
frames='[\x{2500}-\x{259F}]'  # box drawing and block elements
if grep -qP "$frames" "$E2E_TMP/out.txt"; then e2e_fail "a frame or shading character: $(grep -m1 -P "$frames" "$E2E_TMP/out.txt")"; fi
[ "$(grep -cw 'Help' "$E2E_TMP/out.txt")" = 1 ] || e2e_fail "the rain of words is not one word"
if grep -q '[«»]' "$E2E_TMP/out.txt"; then e2e_fail "the credit line's arrows were written"; fi
if grep -q ' $' "$E2E_TMP/out.txt"; then e2e_fail "a line ends in a space"; fi
repeated=$(uniq -d "$E2E_TMP/out.txt" | grep -v '^\[Enter\]$' | head -1)
[ -z "$repeated" ] || e2e_fail "a line written twice in a row: $repeated"

if ! cmp -s "$golden" "$E2E_TMP/out.txt"; then
    diff -u "$golden" "$E2E_TMP/out.txt" | head -40 >&2
    e2e_fail "the transcript differs from tests/fixtures/plain_opening.txt"
fi
e2e_pass "the transcript is the one kept"
