#!/usr/bin/env bash
# `qxb --plain` played as a blind player plays it, through pipes: every wait
# says one line after every input, nothing typed is lost, titles read as
# words, the header comes once per change, the load list is whole and
# sorted, and every way the input or the output can fail gives its own exit
# code. The terminal's own F1 sequence and Ctrl+C are tried in tmux.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/plain_lib.sh"

dir=$(e2e_game_copy cs)
start=' \nn\n'  # the title's key, then no to the introduction

# Plays $1 (printf format, after $start) in the game folder; the transcript
# goes to $out, standard error to $out.err, the exit code to $rc.
out="$E2E_TMP/out.txt"
play()
{
    # shellcheck disable=SC2059
    printf "$start$1" >"$E2E_TMP/in.txt"
    (cd "$dir" && ./qxb --plain <"$E2E_TMP/in.txt" >"$out" 2>"$out.err")
    rc=$?
}

death='[Q = konec, R = znovu, L = nahrát; Enter ='
cases=(
    # input | lines expected one after another | what
    'Inventory\n\n\nF10\n|> Inventory|Inventory:|[Enter]|>|> |the wait after an answer and after an empty command is said again'
    'vezmi nic\nv\nF10\n|Takže: Sorry wolle error.|[Enter]|> v|Jdeš po rozbitém chodníku, posetém psími hovínky a starými žvýkačkami. Na západě je zastávka, na východě plácek před samoobsluhou Union a na sever vede chodník k prodejně Ospap.|a command typed at a key wait reaches the prompt'
    'vezmi nic\nF4\nF10\n|[Enter]|> F4|Inventory:|a function key typed at a key wait reaches the prompt'
    'prozkoumej rad\n\nF3\n\nF10\n|> F3|Snad nevěříš jízdnímu řádu?|F3 on its line runs the last command'
    's\n\nano\nx\nUp\nq\n\n|'"$death"' L] ano|'"$death"' L] x|'"$death"' L] Up|'"$death"' R] q|GOOD BYE, BASTARD|the death menu says its keys, refuses a word, says again after an ignored key and as the bar moves'
    'F1\n\n\nF10\n|HELP||F1 Help|F3 Last order|the help heading reads as a word, its rows one a line'
)
for case in "${cases[@]}"; do
    IFS='|' read -r keys rest <<<"$case"
    what=${rest##*|}
    lines=${rest%|*}
    e2e_log "$what"
    play "$keys"
    # The death menu ends with the farewell's key; the others with F10.
    [ "$rc" = 0 ] || e2e_fail "$what: exit code $rc ($(cat "$out.err"))"
    expect_lines "$what" "$lines"
done

e2e_log "the opening: the title as words, the rain's word, the intro's choice"
play 'F10\n'
e2e_assert_eq "OPERATION TARVOSK II" "$(head -n 1 "$out")" "the title row"
expect_lines "the rain stands for its word" 'Help!||...volají studenti Gymnázia Bradlavská poté, co znovu obživl postrach tohoto ústavu: OLGA KRYSÁKOVÁ & SPOL'
expect_lines "the intro's choice" "[Y, J nebo A = ano; Enter nebo jiná klávesa = ne] n"
[ "$(grep -c '^Operation Tarvosk II - Pelvard Droskel Points: 0 of 255$' "$out")" = 1 ] ||
    e2e_fail "the header is not said exactly once"
grep -q '^ ' "$out" && e2e_fail "a line begins with a blank: $(grep -m1 '^ ' "$out")"

e2e_log "silence never follows an input: every line read is answered by a wait line or the end"
play 'v\nz\nvezmi nic\n\nF4\n\nF1\n\n\nF7\n\n\nF5\n\n\n\nF9\nF10\n'
reads=$(printf "$start"'v\nz\nvezmi nic\n\nF4\n\nF1\n\n\nF7\n\n\nF5\n\n\n\nF9\nF10\n' | wc -l)
waits=$(grep -cE '^(\[Enter\]|>( .*)?|\[.*\]( .*)?|Název souboru:( .*)?)$' "$out")
# The F1..F10 hint line is one of the bracketed lines but answers no input.
[ "$((waits - 1))" -ge "$reads" ] || e2e_fail "$reads lines read, only $((waits - 1)) waits said"

e2e_log "the header is said again only when the score changes, and then only the score"
play 'v\ns\nv\nVezmi PENIZE\n\nF10\n'
e2e_assert_eq 1 "$(grep -c 'Points: 0 of 255' "$out")" "headers with 0 points"
e2e_assert_eq 1 "$(grep -cx 'Points: 5' "$out")" "headers with 5 points"

e2e_log "the load list: sorted, whole names, one a line; not found against cancelled"
for name in zz-posledni hra-s-velmi-dlouhym-jmenem aa-prvni; do
    play "F5\n$name\n\nF10\n"
done
mkdir "$dir/adresar.sav"
play 'F7\nhra-s-velmi\n\nF7\n\n\nF5\naa-prvni\n\n\nF10\n'
expect_lines "the listing" 'Possible files:|aa-prvni.sav|hra-s-velmi-dlouhym-jmenem.sav|zz-posledni.sav|Název souboru: hra-s-velmi|Takový soubor tu není, ty mamlase!'
expect_lines "an empty name" 'Název souboru:|Proces byl zrušen'
expect_lines "the overwrite question" "[N nebo Esc = ne; Enter nebo jiná klávesa = přepsat]|Proces byl úspěšně ukončen"
grep -q '♪' "$out" && e2e_fail "the overwrite question's answer was read back"
[ "$(grep -c "already exist" "$out")" = 1 ] || e2e_fail "the overwrite question was said twice"

e2e_log "exit codes"
route="$E2E_TMP/route.txt"
e2e_plain_story_route >"$route"
(cd "$dir" && ./qxb --plain <"$route" 2>"$E2E_TMP/pipe.err" | head -n 1 >/dev/null; echo "${PIPESTATUS[0]}" >"$E2E_TMP/pipe.rc")
e2e_assert_eq 74 "$(cat "$E2E_TMP/pipe.rc")" "exit code into | head -1"
grep -q 'cannot write to standard output' "$E2E_TMP/pipe.err" || e2e_fail "no word of the closed pipe"
(cd "$dir" && ./qxb --plain <"$route" >/dev/full 2>"$E2E_TMP/full.err")
e2e_assert_eq 74 "$?" "exit code into /dev/full"
grep -q 'No space left' "$E2E_TMP/full.err" || e2e_fail "no word of the full output: $(cat "$E2E_TMP/full.err")"
(cd "$dir" && ./qxb --plain <"$dir" >/dev/null 2>"$E2E_TMP/dir.err")
e2e_assert_eq 66 "$?" "exit code with a directory as standard input"
grep -q 'cannot read standard input' "$E2E_TMP/dir.err" || e2e_fail "no word of the unreadable input"
# input | exit code | what
ends=(
    '|0|at the prompt'
    'F5\n|65|in the save dialog'
    'vezmi nic\n|65|at a key wait'
    's\n\n|65|at the death menu'
)
for case in "${ends[@]}"; do
    IFS='|' read -r keys code where <<<"$case"
    play "$keys"
    e2e_assert_eq "$code" "$rc" "exit code at end of input $where"
    if [ "$code" != 0 ]; then
        grep -q 'end of input' "$out.err" || e2e_fail "no word of the end of input $where"
    fi
done

e2e_log "a 100 MB line keeps the memory flat"
# Peak resident memory in kB of the game on input $1.
peak_kb()
{
    (cd "$dir" && /usr/bin/time -v ./qxb --plain <"$1" >/dev/null 2>"$E2E_TMP/time.txt") ||
        e2e_fail "exit code $? on $1"
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$E2E_TMP/time.txt"
}
{ printf "$start"; head -c 100000000 /dev/zero | tr '\0' 'a'; printf '\nF10\n'; } >"$E2E_TMP/long.in"
printf "${start}aaaa\nF10\n" >"$E2E_TMP/short.in"
long=$(peak_kb "$E2E_TMP/long.in")
short=$(peak_kb "$E2E_TMP/short.in")
e2e_log "peak resident memory: $long kB with the 100 MB line, $short kB without"
[ $((long - short)) -lt 2000 ] || e2e_fail "a 100 MB line took $((long - short)) kB more ($long kB against $short kB)"
# The sanitizers' shadow memory is no part of the game's own.
if ! ldd "$dir/qxb" | grep -q libasan; then
    [ "$long" -lt 20000 ] || e2e_fail "peak resident memory $long kB for a 100 MB line"
fi

e2e_log "on a terminal: F1 as the terminal sends it, and Ctrl+C"
e2e_start "$dir" ./qxb --plain
e2e_wait_for "[Enter]" 10 "the title's key wait"
e2e_send_keys Enter
e2e_wait_for "ne]" 10 "the intro's question"
e2e_send_text n
e2e_send_keys Enter
e2e_wait_for "F1 je nápověda]" 10 "the first prompt"
e2e_send_keys F1 Enter
e2e_wait_for "F1 Help" 10 "the help after the terminal's F1"
e2e_send_keys Enter
e2e_wait_for "Výrazy mají několik synonym" 10 "the help's second page"
e2e_send_keys C-c
e2e_expect_exit 255
e2e_assert_contains "^C"

e2e_pass "a blind game through pipes hears every wait and loses nothing; the exit codes tell the truth"
