#!/usr/bin/env bash
# `qxb --plain` on a short game, compared byte for byte with the transcript
# kept in tests/fixtures/plain_opening.txt: the title, the intro, one step,
# a command the game refuses, the inventory (F4) and F10. A stray frame or
# shading character, a row written twice or a frame of an animation shows
# as a difference. When a text of the game changes on purpose, rewrite the
# transcript with `cmake --build BUILD --target qxb_update_plain_transcript`
# (this script with --update) and read the diff before committing it.
source "$(dirname "$0")/lib.sh"

input="$QXB_SOURCE_DIR/tests/fixtures/plain_opening.in"
golden="$QXB_SOURCE_DIR/tests/fixtures/plain_opening.txt"

dir=$(e2e_game_copy)
(cd "$dir" && ./qxb --plain <"$input" >"$E2E_TMP/out.txt" 2>"$E2E_TMP/err.txt")
rc=$?
e2e_assert_eq 0 "$rc" "exit code after F10"
[ -s "$E2E_TMP/err.txt" ] && e2e_fail "standard error is not empty: $(cat "$E2E_TMP/err.txt")"

if [ "${1:-}" = "--update" ]; then
    cp "$E2E_TMP/out.txt" "$golden"
    e2e_pass "rewrote $golden"
fi

# What no transcript may hold, whatever the texts say: frames, shades, the
# rain's word, the credit line's arrows, a line with trailing spaces, the
# same line twice in a row.
frames='[\x{2500}-\x{259F}]'  # box drawing and block elements
if grep -qP "$frames" "$E2E_TMP/out.txt"; then e2e_fail "a frame or shading character: $(grep -m1 -P "$frames" "$E2E_TMP/out.txt")"; fi
if grep -qw 'Help' "$E2E_TMP/out.txt"; then e2e_fail "the rain of words was written"; fi
if grep -q '[«»]' "$E2E_TMP/out.txt"; then e2e_fail "the credit line's arrows were written"; fi
if grep -q ' $' "$E2E_TMP/out.txt"; then e2e_fail "a line ends in a space"; fi
repeated=$(uniq -d "$E2E_TMP/out.txt" | grep -v '^\[Enter\]$' | head -1)
[ -z "$repeated" ] || e2e_fail "a line written twice in a row: $repeated"

if ! cmp -s "$golden" "$E2E_TMP/out.txt"; then
    diff -u "$golden" "$E2E_TMP/out.txt" | head -40 >&2
    e2e_fail "the transcript differs from tests/fixtures/plain_opening.txt"
fi
e2e_pass "the transcript is the one kept"
