#!/usr/bin/env bash
# `qxb --plain` as a newcomer plays it: the newcomers' routes of tests/fixtures
# (sentences, natural verbs, looks, undo, again) win with 255 points in all
# three editions; looking around tells the place again to a listener;
# --classic reads a line as the original did, naming no word and knowing no
# look, undo or score.
source "$(dirname "$0")/../lib.sh"

# Runs the game of folder $1 in plain mode with the options $3.. on input
# $2; the transcript goes to $E2E_TMP/out, the exit code to $rc.
play()
{
    local dir=$1 input=$2
    shift 2
    (cd "$dir" && ./qxb --plain "$@" <"$input" >"$E2E_TMP/out" 2>"$E2E_TMP/err")
    rc=$?
}

for edition in cs us en; do
    route=story_route_newcomer.txt
    [ "$edition" = en ] && route=story_route_newcomer_en.txt
    e2e_log "$edition: the newcomer's route"
    dir=$(e2e_game_copy "$edition")
    e2e_plain_story_route "$route" >"$E2E_TMP/route.in"
    play "$dir" "$E2E_TMP/route.in"
    e2e_assert_eq 0 "$rc" "$edition: exit code after the newcomer's victory"
    grep -q "Your score is 255 points of 255 possible" "$E2E_TMP/out" ||
        e2e_fail "$edition: the newcomer's route did not win 255 points: $(tail -n 12 "$E2E_TMP/out")"
done

e2e_log "looking around tells the place again"
# edition | the lines typed after the intro | a sentence of the place | how often it is told
cases=(
    'en|e\nl\nlook\n|You walk along a cracked pavement|3'
    'cs|rozhlédni se\npodívej se\nlook\n|Stojíš na tramvajové zastávce|4'
    'us|rozhledni se\n|na tramvajové zastávce|2'
)
for case in "${cases[@]}"; do
    IFS='|' read -r edition lines sentence count <<<"$case"
    dir=$(e2e_game_copy "$edition")
    # shellcheck disable=SC2059
    printf " \nn\n$lines" >"$E2E_TMP/look.in"
    play "$dir" "$E2E_TMP/look.in"
    e2e_assert_eq "$count" "$(grep -c "$sentence" "$E2E_TMP/out")" "$edition: times the place is told after $lines"
done

e2e_log "--classic: the original's parser"
cs=$(e2e_game_copy cs)
printf ' \nn\nprozkoumej sloupek\n \nzpět\n \n' >"$E2E_TMP/classic.in"
play "$cs" "$E2E_TMP/classic.in" --classic
e2e_assert_eq 0 "$rc" "exit code with --classic"
e2e_assert_eq 2 "$(grep -c 'Sorry wolle error' "$E2E_TMP/out")" "--classic rebukes the post and the undo"
grep -q 'Slovo "sloupek"\|Rezavý sloupek\|Vzal jsi zpět' "$E2E_TMP/out" &&
    e2e_fail "--classic answered as the newcomer's parser: $(cat "$E2E_TMP/out")"
play "$cs" "$E2E_TMP/classic.in"
grep -q 'Rezavý sloupek' "$E2E_TMP/out" || e2e_fail "without --classic the post is not described"
grep -q 'Vzal jsi zpět' "$E2E_TMP/out" || e2e_fail "without --classic undo takes nothing back"
[[ $("$cs/qxb" --help) == *--classic* ]] || e2e_fail "--help does not name --classic"

e2e_pass "the newcomers' routes won, looking told the place again, --classic is the original's parser"
