#!/usr/bin/env bash
# The opening screens of both editions in a real terminal: the title and the
# intro in place, the Czech letters of the intro box in the Czech edition and
# their base letters in the universal one (shown through code page 437), and
# the universal edition's answer to an unknown word.
source "$(dirname "$0")/../lib.sh"

# Prints the cells FROM..TO (1-based columns, characters, not bytes) of row N.
cells()
{
    local line
    line=$(e2e_row "$1")
    printf '%s' "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}

# Runs one edition up to the intro question and checks the screens on the way.
# $1 = edition folder, $2 = the box row with the Beast's name (row 8) and
# $3 = the box's first row of text (row 6), as the pane shows them.
opening_until_question()
{
    local dir="$QXB_DIST_DIR/$1"
    [ -x "$dir/qxb" ] || e2e_fail "program not built: $dir/qxb"
    e2e_start "$dir" ./qxb
    # The title screen: the credit line is the last to be written.
    e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 30
    e2e_assert_eq "* * *  O P E R A T I O N   T A R V O S K  II  * * *" "$(cells 8 14 64)" "title line (row 8, columns 14-64)"
    e2e_assert_eq "" "$(cells 8 65 72 | tr -d ' ')" "behind the title line"
    e2e_assert_eq "---  Pelvard     Droskel  ---" "$(cells 10 24 52)" "subtitle (row 10, columns 24-52)"
    e2e_assert_eq "" "$(cells 10 8 23 | tr -d ' ')" "before the subtitle"
    e2e_assert_eq "Zbastlila Ornavex Corporation roku 1996" "$(cells 22 21 59)" "credit line (row 22)"
    e2e_assert_eq "╔" "$(cells 2 7 7)" "frame corner at column 7, row 2"
    e2e_assert_eq "╝" "$(cells 24 73 73)" "frame corner at column 73, row 24"
    e2e_send_keys Space
    # The intro: the rain, then the box, the band and the question.
    e2e_wait_for "'Y' to yes" 30
    e2e_assert_eq "$3" "$(cells 6 20 61 | sed 's/ *$//')" "intro box, row 6"
    e2e_assert_eq "$2" "$(cells 8 20 61 | sed 's/ *$//')" "intro box, row 8"
    e2e_assert_eq "        Ornavex Corporation presents:" "$(cells 15 18 64 | sed 's/ *$//')" "credits band"
    e2e_assert_eq "  OPERATION  TARVOSK II - PELVARD  DROSKEL" "$(cells 17 18 64 | sed 's/ *$//')" "credits band title"
    e2e_assert_eq "  Do you want to play introduction?" "$(cells 22 23 59 | sed 's/ *$//')" "question"
    e2e_assert_eq "0" "$(e2e_cursor | cut -d' ' -f3)" "cursor hidden at the question"
}

# The universal edition: base letters for the letters code page 437 lacks.
opening_until_question us "     tohoto ústavu: OLGA KRYSAKOVA & SPOL" "  ...volají studenti Gymnázia Bradlavská"
e2e_assert_contains "poté, co znovu obzivl postrach" "universal intro box"
e2e_send_text n
e2e_wait_for "Points: 0 of 255" 15
# The console shows and reads code page 437: à is its byte 0x85 (ů in code
# page 852), echoed as à; the fold passes it unchanged, so the word is unknown.
e2e_send_text "kozoroh àà"
e2e_wait_for "kozoroh àà" 5
e2e_send_keys Enter
e2e_wait_for "  Hele, nedelej frajera, ze umís víc príkazu nez já." 10
e2e_send_keys Space
e2e_wait_gone "Hele, nedelej frajera" 10
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_tmux kill-server >/dev/null 2>&1 || true
rm -f "$E2E_TMP/exit_code"

# The Czech edition: the Czech letters of the intro box, then the six story
# pages and the first location.
opening_until_question cs "     tohoto ústavu: OLGA KRYSÁKOVÁ & SPOL" "  ...volají studenti Gymnázia Bradlavská"
e2e_assert_contains "poté, co znovu obživl postrach" "Czech intro box"
e2e_send_text j
e2e_wait_for "╔══════════════════════════════════════════════════════════════════════════════╗" 15
e2e_assert_eq "╚" "$(cells 24 1 1)" "story page frame"
for page in 1 2 3 4 5 6; do e2e_send_keys Space; done
e2e_wait_for "Points: 0 of 255" 30
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_pass "title, intro, story pages and the universal rebuke in place"
