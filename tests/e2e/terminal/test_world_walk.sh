#!/usr/bin/env bash
# The Czech edition in a real terminal: it checks its files, shows the tram
# stop under the header, walks the street by direction letters, refuses a
# direction the description does not offer, and names a missing file when
# it is started elsewhere or a data file is gone. File names match without
# regard to case.
source "$(dirname "$0")/../lib.sh"

DIST="$QXB_DIST_DIR/cs"
SOURCES="$QXB_SOURCE_DIR/data"
[ -x "$DIST/qxb" ] || e2e_fail "program not built: $DIST/qxb"

# The first words of the description of LABEL in the street level's source:
# what row 3 of the screen begins with.
first_words()
{
    awk -v label="%$1" '
        $0 == label { inside = 1; next }
        inside && /^%line / { sub(/^%line /, ""); print $1, $2, $3, $4; exit }
    ' "$SOURCES/lokace10.txt"
}

# The first LENGTH characters (not bytes) of row N.
row_start()
{
    local line
    line=$(e2e_row "$1")
    printf '%s' "${line:0:$2}"
}

# Plays through the title and the intro question up to the first prompt.
# Types a command and checks that row 3 shows the description of LABEL.
walk()
{
    local words
    words=$(first_words "$2")
    [ -n "$words" ] || e2e_fail "no description of $2 in data/lokace10.txt"
    e2e_send_text "$1"
    e2e_send_keys Enter
    e2e_wait_for "  $words" 10
    e2e_assert_eq "  $words" "$(row_start 3 $((${#words} + 2)))" "row 3 after '$1' ($2)"
    e2e_assert_contains "Operation Tarvosk II - Pelvard Droskel" "header after '$1'"
}

e2e_log "the start and the walk to the square"
e2e_start "$DIST" ./qxb
e2e_open_game
e2e_assert_eq "  Operation Tarvosk II - Pelvard Droskel" "$(row_start 1 40)" "title at column 3, row 1"
e2e_assert_eq "Points: 0 of 255" "$(e2e_row 1 | cut -c59- | sed 's/ *$//')" "score at column 59, row 1"
start=$(first_words Zastavka)
e2e_assert_eq "  $start" "$(row_start 3 $((${#start} + 2)))" "description of Zastavka on row 3"

# West leads nowhere from the tram stop.
e2e_send_text z
e2e_send_keys Enter
e2e_wait_for "  Hele, přečti si pořádně popis lokace!" 10
e2e_assert_contains "  Tímhle směrem se jít nedá, ty pako!" "second refusal line"
e2e_send_keys Space
e2e_wait_gone "Hele, přečti si" 10
e2e_assert_eq "  $start" "$(row_start 3 $((${#start} + 2)))" "still at Zastavka"

walk v Chodnik_Union
walk s Chodnik_Ospap
walk V Ospap_plac
walk z Chodnik_Ospap
walk j Chodnik_Union
walk z Zastavka
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_stop
rm -f "$E2E_TMP/exit_code"

e2e_log "started from another directory"
mkdir -p "$E2E_TMP/elsewhere"
e2e_start "$E2E_TMP/elsewhere" "$DIST/qxb"
e2e_wait_for "  V této kopii Operation Tarvosk II chybí file 'qxb'" 15
e2e_send_keys Space
e2e_expect_exit 2 10
e2e_stop
rm -f "$E2E_TMP/exit_code"

e2e_log "a data file missing, the others in capitals"
copy="$E2E_TMP/copy"
mkdir -p "$copy"
cp "$DIST/qxb" "$copy/qxb"
for name in story lokace10 lokace0 lokace1 lokace3; do
    cp "$DIST/$name.tex" "$copy/$(echo "$name" | tr a-z A-Z).TEX"
done
e2e_start "$copy" ./qxb
e2e_wait_for "  V této kopii Operation Tarvosk II chybí file 'lokace2.tex'" 15
e2e_send_keys Space
e2e_expect_exit 2 10
e2e_stop
rm -f "$E2E_TMP/exit_code"

e2e_log "all files in capitals"
cp "$DIST/lokace2.tex" "$copy/LOKACE2.TEX"
e2e_start "$copy" ./qxb
e2e_open_game
e2e_assert_eq "  $start" "$(row_start 3 $((${#start} + 2)))" "description of Zastavka with the files in capitals"
walk v Chodnik_Union
e2e_send_keys F10
e2e_expect_exit 0 10

e2e_pass "walked the street, refused a wall, named missing files"
