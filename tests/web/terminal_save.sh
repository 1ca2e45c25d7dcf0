#!/usr/bin/env bash
# The terminal edition's save after a row of commands, for the page's test
# that a downloaded save is the same file: plays the Czech edition in tmux
# in a scratch copy of its folder, types each "command|keys" step (the
# command, Enter, then that many key presses for its answers), saves as
# "hra" with F5, quits with F10 and copies hra.sav to OUT.
#
# Use: terminal_save.sh OUT STEP...   (QXB_DIST_DIR: the native build's dist/)
source "$(dirname "$0")/../e2e/lib.sh"

out="$1"
shift
game="$E2E_TMP/game"
mkdir -p "$game"
cp "$QXB_DIST_DIR/cs/qxb" "$QXB_DIST_DIR"/cs/*.tex "$game/"

e2e_start "$game" ./qxb
e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 30
e2e_send_keys Space
e2e_wait_for "'Y' to yes" 30
e2e_send_text n
e2e_wait_for "Points: 0 of 255" 15
for step in "$@"; do
    IFS='|' read -r command keys <<<"$step"
    e2e_send_text "$command"
    e2e_send_keys Enter
    for ((k = 0; k < ${keys:-0}; k++)); do e2e_send_keys Space; done
done
e2e_send_keys F5
e2e_wait_for "S A V E" 15
e2e_send_text hra
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 15
e2e_send_keys Space
e2e_wait_for "Points:" 15
e2e_send_keys F10
e2e_expect_exit 0 15
cp "$game/hra.sav" "$out" || e2e_fail "no hra.sav written"
e2e_pass "the terminal edition saved hra.sav"
