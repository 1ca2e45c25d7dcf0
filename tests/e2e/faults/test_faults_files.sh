#!/bin/bash
# Data files that vanish or shrink while the game runs: the next description
# load ends the game with the run-time error report naming the file, the
# terminal is given back in cooked mode, and the exit code is the error's
# number (2 file not found, 100 read past the end of the file).
source "$(dirname "$0")/../lib.sh"
game="$QXB_DIST_DIR/cs"
[ -x "$game/qxb" ] || e2e_fail "game not built: $game/qxb"

# A private copy of the Czech edition; prints its directory.
fresh_game()
{
    local dir
    dir=$(mktemp -d "$E2E_TMP/game.XXXXXX")
    cp -p "$game"/* "$dir/" || e2e_fail "could not copy $game"
    printf '%s\n' "$dir"
}

# Starts the game in $1 and plays up to the first prompt at the tram stop.
start_at_tram_stop()
{
    e2e_start "$1" ./qxb
    e2e_open_game
    e2e_wait_for ">" 5 "prompt"
}

# fault WHAT HOW CODE REPORT: at the tram stop, HOW (a shell command run in
# the game's directory, as $dir) damages the data; walking east then needs
# the street file and must end with REPORT and exit code CODE.
fault()
{
    local what="$1" how="$2" code="$3" report="$4"
    dir=$(fresh_game)
    start_at_tram_stop "$dir"
    (cd "$dir" && eval "$how") || e2e_fail "$what: could not damage the data: $how"
    e2e_send_text v
    e2e_send_keys Enter
    e2e_expect_exit "$code" 15
    e2e_expect_cooked
    e2e_assert_contains "$report" "$what"
    # The report is the last line the program wrote, below the game's screen.
    local last
    last=$(e2e_screen | grep -v '^ *$' | tail -1)
    e2e_assert_eq "$report" "$last" "$what: the last line on the shell's screen"
    e2e_log "$what: \"$report\", exit code $code"
}

# The street file is the one the first step east reads; the tram stop's
# section comes first in it, the pavement east of it right after.
fault "street file removed" "rm lokace10.tex" 2 "Runtime error 2: lokace10.tex"
fault "game directory removed" 'rm -rf "$dir"' 2 "Runtime error 2: lokace10.tex"
# Cut inside the tram stop's section: the search for the next label runs off
# the end of the file.
fault "street file truncated" "truncate -s 200 lokace10.tex" 100 "Runtime error 100: lokace10.tex"
# Cut to an odd length: the last code is half a word.
fault "street file truncated to an odd length" "truncate -s 201 lokace10.tex" 100 "Runtime error 100: lokace10.tex"

e2e_pass "vanished and truncated data files end the game with the run-time error report"
