#!/bin/bash
# The terminal's own bytes: a byte that is no UTF-8 (a Latin-2 terminal, an
# Alt key sent as an 8-bit byte) costs one unknown key and never the keys
# after it, Ctrl+C included; Ctrl+Z suspends the game as terminal programs
# do and `fg` brings back the very screen it left; a pasted escape sequence
# of 10,000 bytes, or a long OSC string, is read away whole and none of it
# is typed; a terminal that cannot move its cursor is refused with a
# pointer to --plain.
source "$(dirname "$0")/../lib.sh"
dir=$(e2e_game_copy)

# At the prompt: each stray byte, then 60 letters; all of them arrive (the
# field takes 50, so the line shows 50 of them).
e2e_start "$dir" ./qxb
e2e_open_game
fifty=$(printf 'x%.0s' $(seq 50))
for byte in ed 80 c3 e1 f4 ff; do
    e2e_send_hex "$byte"
    e2e_send_text "$(printf 'x%.0s' $(seq 60))"
    e2e_wait_for ">  $fifty" 5 "60 x after byte $byte"
    # Empty the field again: Backspace 60 times.
    for _ in $(seq 6); do e2e_send_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace; done
    e2e_wait_gone ">  x" 5
done
e2e_log "every stray byte cost one key, the 60 after it arrived"

# Pasted at the prompt: x, a CSI of 10,000 bytes, then y; x, an OSC string
# of 5,000 bytes ended by BEL, then y. Each time the command line shows xy.
paste_bytes()
{
    printf "$1" >"$E2E_TMP/paste"
    e2e_tmux load-buffer -b long "$E2E_TMP/paste"
    e2e_tmux paste-buffer -d -r -b long -t "$E2E_TARGET"
}
paste_bytes "x\\033[$(printf '1%.0s' $(seq 9997))Ay"
e2e_wait_for ">  xy" 5 "xy after the 10,000-byte CSI"
e2e_assert_not_contains "x1" "the command line after the CSI"
e2e_send_keys BSpace BSpace
e2e_wait_gone ">  x" 5
paste_bytes "x\\033]2;$(printf 't%.0s' $(seq 5000))\\007y"
e2e_wait_for ">  xy" 5 "xy after the OSC string"
e2e_assert_not_contains "tt" "the command line after the OSC string"
e2e_send_keys BSpace BSpace
e2e_wait_gone ">  x" 5
e2e_log "a 10,000-byte CSI and a 5,000-byte OSC were read away whole"
e2e_send_hex e1
e2e_send_keys C-c
e2e_expect_exit 255
e2e_expect_cooked
e2e_log "Ctrl+C right after a stray byte ended the game"

# Ctrl+Z in a shell with job control: the shell comes back, and after fg
# the screen is exactly the screen before.
e2e_start "$dir" env PS1='shell$ ' bash --norc --noprofile -i
e2e_wait_for 'shell$' 5 "interactive shell"
e2e_send_text "./qxb"
e2e_send_keys Enter
e2e_open_game
e2e_send_text "seber"
e2e_wait_for ">  seber" 5 "typed command"
before=$(e2e_screen)
cursor=$(e2e_cursor)
e2e_send_keys C-z
e2e_wait_for "Stopped" 5 "the shell's note of the stopped game"
e2e_assert_not_contains "Points: 0 of 255" "the shell's screen while suspended"
e2e_send_text "fg"
e2e_send_keys Enter
e2e_wait_for "Points: 0 of 255" 5 "the game after fg"
sleep 0.5
e2e_assert_eq "$before" "$(e2e_screen)" "the screen after fg"
e2e_assert_eq "$cursor" "$(e2e_cursor)" "the cursor after fg"
e2e_send_text " klic"
e2e_wait_for ">  seber klic" 5 "typing goes on after fg"
e2e_log "Ctrl+Z suspended, fg repainted the same screen"

# SIGTSTP and SIGCONT from outside: the same.
kill -s TSTP "$(pgrep -P "$(e2e_pane_pid)" -x qxb)" || e2e_fail "no game under the shell"
e2e_wait_for "Stopped" 5 "stopped by SIGTSTP"
e2e_send_text "fg"
e2e_send_keys Enter
e2e_wait_for ">  seber klic" 5 "the game after SIGTSTP and fg"
e2e_send_keys F10
e2e_wait_for "Thank you for playing" 5 "F10 after the suspensions"
e2e_log "SIGTSTP from outside: the same"

# TERM=dumb: refused, with the way out named.
e2e_start "$dir" env TERM=dumb ./qxb
e2e_expect_exit 1
e2e_assert_contains "qxb --plain" "the refusal of TERM=dumb"
e2e_assert_not_contains "Points:" "TERM=dumb"
e2e_pass
