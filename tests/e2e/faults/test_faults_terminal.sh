#!/bin/bash
# The terminal misbehaving: a window shrunk below 80x25 during the title's
# animation, at the prompt and while an answer waits for its key gets the
# request to enlarge it, and once it is 80x25 again the play area is
# repainted and the game goes on where it was; standard input that is not a
# terminal gives a clear error and exit code 1.
source "$(dirname "$0")/../lib.sh"
game="$QXB_DIST_DIR/cs"
[ -x "$game/qxb" ] || e2e_fail "game not built: $game/qxb"
request="Please enlarge the window to at least 80x25"
tram_stop="  Stojíš na tramvajové zastávce kousek od Gymnázia Bradlavská. Na sloupku"

dir=$(mktemp -d "$E2E_TMP/game.XXXXXX")
cp -p "$game"/* "$dir/" || e2e_fail "could not copy $game"

# shrink WHAT: the window gets smaller in two ways, each with the request
# and nothing of the play area.
shrink()
{
    local size
    for size in 79x25 80x24; do
        e2e_resize "${size%x*}" "${size#*x}"
        e2e_wait_for "$request (it is $size)." 10 "$1: pane of $size"
        e2e_assert_not_contains "Points:" "$1: pane of $size"
        e2e_assert_not_contains "O P E R A" "$1: pane of $size"
    done
}

# restore: back to 80x25, the request gone.
restore()
{
    e2e_resize 80 25
    e2e_wait_gone "$request" 10
}

e2e_start "$dir" ./qxb

# The title's animation waits while the window is too small, and goes on.
e2e_wait_for "* * *  O P" 30 "title animation"
shrink "title"
restore
e2e_wait_for "* * *  O P" 10 "title repainted"
e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 30 "title finished after the resize"
e2e_assert_eq "      ╔═════════════════════════════════════════════════════════════════╗" "$(e2e_row 2 | sed 's/ *$//')" "title frame after the resize"
e2e_log "title: request shown, animation finished after the resize"

e2e_send_keys Space
e2e_wait_for "'Y' to yes" 30 "intro question"
e2e_send_text n
e2e_wait_for "Points: 0 of 255" 15 "first location"

# At the prompt, with a command half typed.
e2e_send_text "v"
e2e_wait_for "  >  v" 5 "typed direction"
cursor=$(e2e_cursor)
shrink "prompt"
restore
e2e_wait_for "$tram_stop" 10 "tram stop repainted"
e2e_assert_eq "  Operation Tarvosk II - Pelvard Droskel                  Points: 0 of 255" "$(e2e_row 1 | sed 's/ *$//')" "header repainted"
e2e_wait_for "  >  v" 5 "the typed command repainted"
e2e_assert_eq "$cursor" "$(e2e_cursor)" "cursor after the resize"
e2e_send_keys Enter
e2e_wait_for "  Jdeš po rozbitém chodníku" 10 "walking on after the resize"
e2e_log "prompt: request shown, play area and typed command repainted, the game goes on"

# An answer waiting for its key.
e2e_send_text "kozoroh"
e2e_send_keys Enter
e2e_wait_for "  Hele, nedělej frajera, že umíš víc příkazů než já." 10 "answer to an unknown word"
shrink "answer"
restore
e2e_wait_for "  Hele, nedělej frajera, že umíš víc příkazů než já." 10 "answer repainted"
e2e_assert_contains "  Jdeš po rozbitém chodníku" "the location behind the answer"
e2e_send_keys Space
e2e_wait_gone "Hele, nedělej frajera" 10
e2e_send_text "z"
e2e_send_keys Enter
e2e_wait_for "$tram_stop" 10 "walking back after the resize"
e2e_log "answer: request shown, answer repainted, its key still awaited"

# Larger than needed: the game stays at the top left and goes on.
e2e_resize 100 30
e2e_send_text "v"
e2e_send_keys Enter
e2e_wait_for "  Jdeš po rozbitém chodníku" 10 "walking in a larger window"
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_expect_cooked

# Standard input that is not a terminal: one clear line on the error output
# (which names --plain, the way to play without one),
# nothing on the standard output, exit code 1.
for input in devnull pipe file; do
    case "$input" in
    devnull) (cd "$dir" && ./qxb </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err") ;;
    pipe) (cd "$dir" && printf 'v\n' | ./qxb >"$E2E_TMP/out" 2>"$E2E_TMP/err") ;;
    file) (cd "$dir" && ./qxb <"$dir/story.tex" >"$E2E_TMP/out" 2>"$E2E_TMP/err") ;;
    esac
    code=$?
    e2e_assert_eq 1 "$code" "exit code with standard input from $input"
    e2e_assert_eq "qxb: standard input is not a terminal; qxb --plain plays in plain text from it" "$(cat "$E2E_TMP/err")" "error output with standard input from $input"
    [ -s "$E2E_TMP/out" ] && e2e_fail "standard output not empty with standard input from $input: $(head -c 200 "$E2E_TMP/out" | od -c | head -3)"
done
e2e_log "standard input not a terminal: clear error, exit code 1"
e2e_pass "resizes below 80x25 and back, and no terminal on standard input"
