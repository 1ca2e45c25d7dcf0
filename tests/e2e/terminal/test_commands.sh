#!/usr/bin/env bash
# A game of the Czech edition played through a real terminal: a command with
# Czech letters typed in UTF-8 and corrected with Backspace, Left and Delete
# takes effect; F3 recalls it folded; F4 lists the inventory; F5 saves a
# 547-byte record, F7 restores it after a walk; stepping onto the rails
# kills; the death screen's restart and F9 start afresh; F10 says goodbye
# and leaves the shell's terminal as it found it. The game runs in a private
# copy of the Czech edition, so its saves stay there.
source "$(dirname "$0")/../lib.sh"
: "${QXB_SOURCE_DIR:=$(cd "$(dirname "$0")/../../.." && pwd)}"
: "${QXB_DIST_DIR:=$QXB_BUILD_DIR/dist}"

[ -x "$QXB_DIST_DIR/cs/qxb" ] || e2e_fail "program not built: $QXB_DIST_DIR/cs/qxb"
game="$E2E_TMP/game"
cp -r "$QXB_DIST_DIR/cs" "$game" || e2e_fail "cannot copy $QXB_DIST_DIR/cs"
map="$QXB_SOURCE_DIR/data/lokace10.txt"
[ -f "$map" ] || e2e_fail "no street map: $map"

# Prints line N (1 = the first description line) of the section LABEL of the
# street map, as the game shows it: two spaces, then the text.
description_line()
{
    awk -v label="%$1" -v n="$2" '
        $0 == label { found = 1; skip = 1; next }
        found && skip { skip = 0; next }          # line 0: the exit letters
        found && /^%line / { if (--n == 0) { print "  " substr($0, 7); exit } next }
        found { exit }' "$map"
}

# Waits until the game waits at the prompt: the cursor shown on a row that
# begins with "  >". Sets PROMPT_ROW (1-based) and CURSOR_COL (1-based).
wait_prompt()
{
    local secs="${1:-$E2E_TIMEOUT}" x y flag
    local deadline=$((SECONDS + secs))
    while :; do
        read -r x y flag <<<"$(e2e_cursor)"
        if [ "$flag" = 1 ] && e2e_row $((y + 1)) | grep -q '^  >\( \|$\)'; then
            PROMPT_ROW=$((y + 1))
            CURSOR_COL=$((x + 1))
            return 0
        fi
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "waited ${secs}s for the prompt"
        sleep 0.05
    done
}

# Prints the text of the command field (column 6 on) of the prompt's row.
field()
{
    local line
    line=$(e2e_row "$PROMPT_ROW")
    line=${line:5}
    printf '%s' "${line%"${line##*[! ]}"}"
}

# Waits until the field shows TEXT with the cursor at field place POS (the
# cursor stands before character POS + 1, at column 6 + POS).
wait_field()
{
    local text="$1" pos="$2" deadline=$((SECONDS + E2E_TIMEOUT)) x y flag
    while :; do
        read -r x y flag <<<"$(e2e_cursor)"
        [ "$(field)" = "$text" ] && [ "$x" = $((5 + pos)) ] && [ "$y" = $((PROMPT_ROW - 1)) ] &&
            [ "$flag" = 1 ] && return 0
        [ "$SECONDS" -ge "$deadline" ] &&
            e2e_fail "field shows \"$(field)\" with the cursor at x=$x y=$y shown=$flag; expected \"$text\" at column $((6 + pos)) of row $PROMPT_ROW"
        sleep 0.05
    done
}

# Waits for the screen of location LABEL: its first description line on
# row 3 and the score SCORE in the header, at the prompt.
wait_location()
{
    local label="$1" score="$2" first deadline=$((SECONDS + E2E_TIMEOUT))
    first=$(description_line "$label" 1)
    [ -n "$first" ] || e2e_fail "no section $label in $map"
    while :; do
        if [ "$(e2e_row 3 | sed 's/ *$//')" = "$first" ] && e2e_row 1 | grep -qF "Points: $score of 255"; then
            wait_prompt
            return 0
        fi
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "waited for $label with $score points (\"$first\")"
        sleep 0.05
    done
}

# Types an order and Enter.
order()
{
    e2e_send_text "$1"
    e2e_send_keys Enter
}

# Waits until the cursor is hidden: an answer is shown and waits for a key.
wait_answer()
{
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [ "$(e2e_cursor | cut -d' ' -f3)" = 0 ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no answer: the cursor stays shown"
        sleep 0.05
    done
}

# Prints the decimal value of byte OFFSET of FILE.
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# Prints LENGTH bytes of FILE from OFFSET as text.
text_at() { dd if="$1" bs=1 skip="$2" count="$3" status=none; }

e2e_start "$game" ./qxb
e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 40 "title screen"
# One key ends the title; 'n' pressed at once ends the rain and declines the
# story pages.
e2e_send_keys Space
e2e_send_text n
wait_location Zastavka 0
e2e_log "first location shown"

# Walk to the square, where money lies on the ground.
order v
wait_location Chodnik_Union 0
order s
wait_location Chodnik_Ospap 0
order v
wait_location Ospap_plac 0

# Type the order with typos and mend it: Backspace, Left, Delete, insertion.
e2e_send_text "vezmii"
wait_field "vezmii" 6
e2e_send_keys BSpace
wait_field "vezmi" 5
e2e_send_text " PENÍXE"
wait_field "vezmi PENÍXE" 12
e2e_send_keys Left Left
wait_field "vezmi PENÍXE" 10
e2e_send_keys DC
wait_field "vezmi PENÍE" 10
e2e_send_text "Z"
wait_field "vezmi PENÍZE" 11
e2e_send_keys Left Right Right
wait_field "vezmi PENÍZE" 12
e2e_send_keys Enter
wait_answer
e2e_assert_contains "Points: 0 of 255" "the header while the answer waits"
e2e_send_keys Space
wait_location Ospap_plac 5
e2e_log "the mended Czech command took the money: 5 points"

# F3 recalls the last order as the game normalised it; repeating it awards
# nothing more.
e2e_send_keys F3
wait_field "vezmi penize" 12
e2e_send_keys Enter
wait_answer
e2e_send_keys Space
wait_location Ospap_plac 5
e2e_log "F3 recalled \"vezmi penize\""

# F4: the inventory holds the money.
e2e_send_keys F4
e2e_wait_for "  Inventory:" 10 "F4"
e2e_wait_for "       Peníze" 10 "the money in the inventory"
e2e_send_keys Space
wait_location Ospap_plac 5

# F5: save as "hra1"; the file is one 547-byte record of this moment.
e2e_send_keys F5
e2e_wait_for "* S A V E *" 10 "F5"
e2e_wait_for "Název souboru:" 10 "the save dialog's question"
e2e_send_text hra1
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 10 "saving"
save="$game/hra1.sav"
[ -f "$save" ] || e2e_fail "no hra1.sav in the game's folder: $(ls "$game")"
e2e_assert_eq 547 "$(stat -c %s "$save")" "size of hra1.sav"
e2e_assert_eq 10 "$(byte_at "$save" 0)" "label length in the save"
e2e_assert_eq Ospap_plac "$(text_at "$save" 1 10)" "label in the save"
e2e_assert_eq 12 "$(byte_at "$save" 256)" "file name length in the save"
e2e_assert_eq lokace10.tex "$(text_at "$save" 257 12)" "location file in the save"
e2e_assert_eq "3 3 10" "$(byte_at "$save" 512) $(byte_at "$save" 513) $(byte_at "$save" 514)" "row, column, floor in the save"
e2e_assert_eq 1 "$(byte_at "$save" 515)" "money carried in the save"
e2e_assert_eq 5 "$(byte_at "$save" 546)" "score in the save"
e2e_send_keys Space
wait_location Ospap_plac 5
e2e_log "F5 saved hra1.sav, 547 bytes"

# Walk away and restore: F7 lists the save and brings back the square.
order z
wait_location Chodnik_Ospap 5
e2e_send_keys F7
e2e_wait_for "* L O A D *" 10 "F7"
e2e_wait_for "Název souboru:" 10 "the load dialog's question"
e2e_assert_contains "Possible files:" "the load dialog"
slot=$(e2e_row 7)
slot=${slot:11:8}
e2e_assert_eq "hra1.sav" "$slot" "the listing's first slot (column 12, row 7)"
e2e_send_text hra1
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 10 "loading"
e2e_send_keys Space
wait_location Ospap_plac 5
e2e_log "F7 restored the square"

# Back to the tram stop and onto the rails: the tram kills.
order z
wait_location Chodnik_Ospap 5
order j
wait_location Chodnik_Union 5
order z
wait_location Zastavka 5
order s
e2e_wait_for "$(description_line Salina 1)" 10 "the tram's text"
e2e_send_keys Space
e2e_wait_for "*   YOU  HAVE  DIED   *" 15 "the death screen"
e2e_wait_for "'L' - load save game" 10 "the death screen's menu"
e2e_assert_contains "Your score is 5 points of 255 possible" "the death screen"
e2e_log "the tram killed"

# Restart from the death screen: the tram stop, no points, nothing carried,
# and no last order: F3 over typed text recalls an empty line.
e2e_send_text r
wait_location Zastavka 0
e2e_send_text xyz
wait_field xyz 3
e2e_send_keys F3
wait_field "" 0
e2e_send_keys F4
e2e_wait_for "  Inventory:" 10 "F4 after the restart"
e2e_assert_not_contains "Peníze" "the inventory after the restart"
e2e_send_keys Space
wait_location Zastavka 0

# Load again, then F9: a fresh game at the tram stop with empty pockets.
e2e_send_keys F7
e2e_wait_for "Název souboru:" 10 "the load dialog"
e2e_send_text hra1
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 10 "loading"
e2e_send_keys Space
wait_location Ospap_plac 5
e2e_send_keys F9
wait_location Zastavka 0
e2e_send_keys F4
e2e_wait_for "  Inventory:" 10 "F4 after F9"
e2e_assert_not_contains "Peníze" "the inventory after F9"
e2e_send_keys Space
wait_location Zastavka 0
# F3 now recalls "inventory", the order that F4 gave.
e2e_send_keys F3
wait_field "inventory" 9
e2e_log "F9 restarted"

# F10: the farewell on the shell's screen, exit code 0, the terminal cooked.
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_wait_for "  Thank you for playing Operation Tarvosk II." 5 "the farewell"
screen=$(e2e_screen)
grep -qxF "  Thank you for playing Operation Tarvosk II." <<<"$screen" ||
    e2e_fail "the first farewell line is not a row of its own"
grep -qxF "  Welcome to DOS and come back later." <<<"$screen" ||
    e2e_fail "the second farewell line is not a row of its own"
e2e_assert_eq 1 "$(e2e_cursor | cut -d' ' -f3)" "cursor shown after the end"
e2e_expect_cooked
[ "$(ls "$game" | grep -ci '\.sav$')" = 1 ] || e2e_fail "unexpected save files: $(ls "$game")"
e2e_pass "edit, recall, inventory, save, load, death, restart and farewell"
