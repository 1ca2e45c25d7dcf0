#!/usr/bin/env bash
# The terminal edition and the plain text one meet: a game played in tmux
# with --record (typing mistakes mended with Backspace, the arrows and Del,
# F4, F3) is written as the lines --plain reads, and replayed in plain mode
# it reaches the same place with the same score; a game saved in plain mode
# loads in the terminal edition; an unwritable record file is refused
# before the screen is taken.
source "$(dirname "$0")/../lib.sh"

# Types a command and presses Enter; waits for TEXT when one is given.
enter_command()
{
    e2e_send_text "$1"
    e2e_send_keys Enter
    [ -z "${2:-}" ] || e2e_wait_for "$2" 15
}

e2e_log "a game played with --record"
dir=$(e2e_game_copy)
record="$E2E_TMP/record.txt"
e2e_start "$dir" ./qxb --record "$record"
e2e_open_game
enter_command v "Jdeš po rozbitém chodníku"
enter_command s "Chodník vede kolem výlohy"
enter_command v "Jsi na plácku před prodejnou Ospap"
e2e_send_text "Vezmi PENIZx"
e2e_send_keys BSpace
enter_command E "Tak se vydělávají peníze!"
e2e_send_keys Space
e2e_wait_for "Points: 5 of 255" 15
enter_command j "Stojíš na plácku před samoobsluhou Union"
enter_command j "Vešel jsi do samoobsluhy"
e2e_send_text "seber fnta"
e2e_send_keys Left Left Left
enter_command a "míří bazukou"
e2e_send_keys Space
e2e_wait_for "Points: 10 of 255" 15
e2e_send_text "zaplatx"
e2e_send_keys Left DC
enter_command "" "Dneska si nezastřílí"
e2e_send_keys Space
e2e_wait_for "Points: 20 of 255" 15
e2e_send_keys F4
e2e_wait_for "Inventory:" 15
e2e_send_keys Space
e2e_wait_gone "Inventory:" 15
e2e_send_keys F3
e2e_wait_for ">  inventory" 15
e2e_send_keys Enter
e2e_wait_for "Inventory:" 15
e2e_send_keys Space
e2e_wait_gone "Inventory:" 15
# Where the game stands goes into a save, to compare with the replay's.
e2e_send_keys F5
e2e_wait_for "Název souboru:" 15 "the save dialog"
enter_command played "Proces byl úspěšně ukončen"
e2e_send_keys Space
e2e_wait_for "Points: 20 of 255" 15
e2e_send_keys F10
e2e_expect_exit 0 15

# A key wait's key is an empty line (any key goes on); F3 on its line runs
# the recalled command, so its Enter adds no line.
expected=$(printf '%s\n' "" n v s v "Vezmi PENIZE" "" j j "seber fanta" "" zaplat "" F4 "" F3 "" \
    F5 played "" F10)
e2e_assert_eq "$expected" "$(cat "$record")" "the record's lines"

e2e_log "the record replayed in plain text"
replay=$(e2e_game_copy)
(cd "$replay" && ./qxb --plain <"$record" >"$E2E_TMP/replay.txt" 2>"$E2E_TMP/replay.err")
e2e_assert_eq 0 "$?" "exit code of the replay"
grep -qx "Points: 20" "$E2E_TMP/replay.txt" || e2e_fail "the replay does not reach 20 points"
tail -n 1 "$E2E_TMP/replay.txt" | grep -q "Welcome to DOS" || e2e_fail "the replay does not end with F10"
# The same place, score, things and flags: the same save, byte for byte.
cmp -s "$dir/played.sav" "$replay/played.sav" || e2e_fail "the replay's save differs from the game's"

e2e_log "a game saved in plain text loads in the terminal"
saves=$(e2e_game_copy)
printf '%s\n' " " n v s v "Vezmi PENIZE" " " f5 plainsave " " f10 >"$E2E_TMP/save.in"
(cd "$saves" && ./qxb --plain <"$E2E_TMP/save.in" >"$E2E_TMP/save.txt" 2>&1)
e2e_assert_eq 0 "$?" "exit code after saving in plain mode"
grep -q "Proces byl úspěšně ukončen" "$E2E_TMP/save.txt" || e2e_fail "the plain save did not succeed: $(cat "$E2E_TMP/save.txt")"
[ -f "$saves/plainsave.sav" ] || e2e_fail "no plainsave.sav"
printf '%s\n' " " n F7 plainsave " " F10 >"$E2E_TMP/load.in"
(cd "$saves" && ./qxb --plain <"$E2E_TMP/load.in" >"$E2E_TMP/load.txt" 2>&1)
grep -qx "Points: 5" "$E2E_TMP/load.txt" || e2e_fail "the save does not load in plain mode: $(cat "$E2E_TMP/load.txt")"
e2e_start "$saves" ./qxb
e2e_open_game
e2e_send_keys F7
e2e_wait_for "plainsave.sav" 15 "the save in the load dialog's list"
enter_command plainsave "Proces byl úspěšně ukončen"
e2e_send_keys Space
e2e_wait_for "Points: 5 of 255" 15 "the score of the plain save"
e2e_wait_for "Jsi na plácku před prodejnou Ospap" 5 "the place of the plain save"
e2e_send_keys F10
e2e_expect_exit 0 15

e2e_log "an unwritable record file is refused before the screen is taken"
e2e_start "$dir" ./qxb --record="$E2E_TMP/no/such/dir/record.txt"
e2e_expect_exit 1 15
e2e_assert_contains "qxb: cannot write the record" "the refusal"
e2e_expect_cooked

e2e_pass "recorded, replayed, saved in plain text and loaded in the terminal"
