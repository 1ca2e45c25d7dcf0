#!/bin/bash
# Ctrl+C, SIGTERM and SIGHUP at the prompt, during the title's animation and
# inside the save dialog while it waits for the name: the terminal is back in
# cooked mode with echo and on the shell's screen, and the exit code is 255
# for Ctrl+C and the signal's own end for the signals (143 and 129 as the
# shell sees it). A save dialog left this way writes nothing.
source "$(dirname "$0")/../lib.sh"
game="$QXB_DIST_DIR/cs"
[ -x "$game/qxb" ] || e2e_fail "game not built: $game/qxb"
shell_line="e2e: shell before the program"

dir=$(mktemp -d "$E2E_TMP/game.XXXXXX")
cp -p "$game"/* "$dir/" || e2e_fail "could not copy $game"

# reach PLACE: starts the game and plays up to PLACE (title, prompt, dialog).
reach()
{
    e2e_start "$dir" ./qxb
    # The frame is drawn, the title line is being typed.
    e2e_wait_for "* * *  O P" 30 "title animation"
    [ "$1" = title ] && return
    e2e_open_game
    # A half-typed command at the prompt.
    e2e_send_text "vezmi"
    e2e_wait_for "vezmi" 5 "typed command"
    [ "$1" = prompt ] && return
    e2e_send_keys F5
    e2e_wait_for "Název souboru:" 10 "save dialog"
    e2e_send_text "hra"
    e2e_wait_for "Název souboru: hra" 5 "typed save name"
}

# deliver HOW: Ctrl+C typed, or a signal sent to the game.
deliver()
{
    case "$1" in
    C-c) e2e_send_keys C-c ;;
    *) e2e_signal "$1" ;;
    esac
}

# The save dialog's cases run from test_faults_signals_dialog.sh, beside these.
for place in ${FAULT_SIGNAL_PLACES:-title prompt}; do
    for how in C-c:255 TERM:143 HUP:129; do
        what="${how%%:*} during the $place"
        start=$SECONDS
        reach "$place"
        deliver "${how%%:*}"
        # Ctrl+C during the title counts at the title's closing key wait.
        e2e_expect_exit "${how##*:}" 30
        e2e_expect_cooked
        [ "$(e2e_row 1)" = "$shell_line" ] ||
            e2e_fail "$what: the shell's screen is not back: row 1 is \"$(e2e_row 1)\""
        left=$(ls -A "$dir" | grep -v -e '\.tex$' -e '^qxb$' -e '^qxb-window$' | tr '\n' ' ')
        [ -z "$left" ] || e2e_fail "$what: files written: $left"
        e2e_log "$what: exit code ${how##*:}, terminal restored ($((SECONDS - start)) s)"
    done
done
e2e_pass "Ctrl+C, SIGTERM and SIGHUP give the terminal back (${FAULT_SIGNAL_PLACES:-title prompt})"
