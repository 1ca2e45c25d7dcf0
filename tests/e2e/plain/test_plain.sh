#!/usr/bin/env bash
# `qxb --plain`: the whole story piped in wins with all 255 points in all
# three editions, twice with the same transcript byte for byte; end of input ends
# the program with exit code 0 at the prompt and 65 elsewhere; the options say what
# the program offers (the refusal without a terminal is tested with the
# other terminal faults).
source "$(dirname "$0")/../lib.sh"

cs=$(e2e_game_copy cs)
us=$(e2e_game_copy us)
en=$(e2e_game_copy en)

route="$E2E_TMP/route.txt"
e2e_plain_story_route >"$route"
[ "$(wc -l <"$route")" -gt 100 ] || e2e_fail "the route was not read"
e2e_plain_story_route story_route_en.txt >"$E2E_TMP/route_en.txt"

# Runs the game of folder $1 in plain mode on input $2; the transcript goes
# to $3, standard error to $3.err, the exit code to $rc.
play()
{
    (cd "$1" && ./qxb --plain <"$2" >"$3" 2>"$3.err")
    rc=$?
}

for edition in cs us en; do
    dir=${!edition}
    edition_route=$route
    [ "$edition" = en ] && edition_route="$E2E_TMP/route_en.txt"
    e2e_log "$edition: the story route, twice"
    play "$dir" "$edition_route" "$E2E_TMP/$edition.1"
    e2e_assert_eq 0 "$rc" "$edition: exit code after the victory"
    # The last page is the congratulation with the score, then its key wait.
    last_page=$(tail -n 4 "$E2E_TMP/$edition.1")
    [[ $last_page == *"Your score is 255 points of 255 possible"* ]] ||
        e2e_fail "$edition: the transcript does not end with the score of 255: $last_page"
    play "$dir" "$edition_route" "$E2E_TMP/$edition.2"
    cmp -s "$E2E_TMP/$edition.1" "$E2E_TMP/$edition.2" || e2e_fail "$edition: the same input gave another transcript"
done
grep -q 'ř' "$E2E_TMP/cs.1" || e2e_fail "the Czech edition's transcript has no Czech letters"
grep -q 'ř' "$E2E_TMP/us.1" && e2e_fail "the universal edition wrote a letter its code page lacks"
grep -q 'na tramvajové zastávce' "$E2E_TMP/us.1" || e2e_fail "the universal edition's letters are not UTF-8"
LC_ALL=C grep -q '[^ -~]' "$E2E_TMP/en.1" && e2e_fail "the English transcript holds more than ASCII: $(LC_ALL=C grep -m1 '[^ -~]' "$E2E_TMP/en.1")"
grep -q 'You are at a tram stop' "$E2E_TMP/en.1" || e2e_fail "the English edition does not tell its story in English"

e2e_log "--sound keeps the game's time and changes nothing of the transcript"
play "$cs" "$QXB_SOURCE_DIR/tests/fixtures/plain_opening.in" "$E2E_TMP/quiet.txt"
# A fresh folder: the opening's saves would be there already.
cs=$(e2e_game_copy cs)
start=$SECONDS
(cd "$cs" && ./qxb --plain --sound <"$QXB_SOURCE_DIR/tests/fixtures/plain_opening.in" >"$E2E_TMP/sound.txt" 2>&1)
e2e_assert_eq 0 "$?" "exit code with --sound"
[ $((SECONDS - start)) -ge 5 ] || e2e_fail "with --sound the title and the rain took no time"
cmp -s "$E2E_TMP/quiet.txt" "$E2E_TMP/sound.txt" || e2e_fail "--sound changed the transcript"

e2e_log "end of input: exit code 0 at the prompt, its own code anywhere else"
# input (printf format) | where it ends | exit code | what the transcript ends with
cases=(
    ' \nn\n|at the prompt, as F10|0|Welcome to DOS and come back later.'
    ' \nn\nvezmi nic\n|at a key wait|65|[Enter]'
    ' \nn\nF5\n|in the save dialog|65|Název souboru:'
    ' \nn\nF7\nnic\n|at the load dialog key wait|65|[Enter]'
    ' \n|at the intro question|65|[Y, J nebo A = ano; Enter nebo jiná klávesa = ne]'
    '|at the title|65|[Enter]'
)
for case in "${cases[@]}"; do
    IFS='|' read -r keys where code ending <<<"$case"
    # shellcheck disable=SC2059
    printf "$keys" >"$E2E_TMP/eof.in"
    play "$cs" "$E2E_TMP/eof.in" "$E2E_TMP/eof.out"
    e2e_assert_eq "$code" "$rc" "exit code at end of input $where"
    e2e_assert_eq "$ending" "$(tail -n 1 "$E2E_TMP/eof.out")" "last line at end of input $where"
done

e2e_log "the options"
out=$("$cs/qxb" --help)
e2e_assert_eq 0 "$?" "exit code of --help"
for option in --plain --sound --record --help --version; do
    [[ $out == *"$option"* ]] || e2e_fail "--help does not name $option"
done
[[ $out == Usage:\ qxb* ]] || e2e_fail "--help does not begin with the usage line: $out"
e2e_assert_eq "qxb 1.0 (Czech edition)" "$("$cs/qxb" --version)" "--version of the Czech edition"
e2e_assert_eq "qxb 1.0 (universal edition)" "$("$us/qxb" --version)" "--version of the universal edition"
e2e_assert_eq "qxb 1.0 (English edition)" "$("$en/qxb" --version)" "--version of the English edition"
for bad in "--bogus" "--record" "--record=" "--sound" "--plain --record x" "-- x"; do
    # shellcheck disable=SC2086
    (cd "$cs" && ./qxb $bad </dev/null >"$E2E_TMP/bad.out" 2>"$E2E_TMP/bad.err")
    e2e_assert_eq 1 "$?" "exit code of qxb $bad"
    grep -q "^qxb: " "$E2E_TMP/bad.err" || e2e_fail "qxb $bad gives no message"
done
[ -e "$cs/x" ] && e2e_fail "a refused --record still made its file"

e2e_log "control keys by name at a choice: Esc at the overwrite question says No"
printf ' \nn\nF5\nhra\n\nF5\nhra\nEsc\n\nF10\n' >"$E2E_TMP/esc.in"
rm -f "$cs/hra.sav"
play "$cs" "$E2E_TMP/esc.in" "$E2E_TMP/esc.out"
e2e_assert_eq 0 "$rc" "exit code after Esc at the question"
grep -q "already exist. Overwrite" "$E2E_TMP/esc.out" || e2e_fail "no overwrite question: $(cat "$E2E_TMP/esc.out")"
grep -q "Proces byl zrušen" "$E2E_TMP/esc.out" || e2e_fail "Esc by name did not refuse the overwrite"
rm -f "$cs/hra.sav"

e2e_log "the data file check stays"
rm "$cs/lokace2.tex"
printf '\n' | (cd "$cs" && ./qxb --plain >"$E2E_TMP/missing.out" 2>&1)
e2e_assert_eq 2 "$?" "exit code after the missing file's message (file not found)"
grep -q "chybí file 'lokace2.tex'" "$E2E_TMP/missing.out" || e2e_fail "no word of the missing file: $(cat "$E2E_TMP/missing.out")"

e2e_pass "the story wins in plain text, end of input and the options behave"
