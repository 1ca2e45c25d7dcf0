#!/usr/bin/env bash
# `qxb --plain` through pipes, one line at a time as a listener types: after
# each line the answer and the next wait line must reach the other end of the
# pipe before anything more is sent. The other plain tests hand the game all
# their input at once, where an answer held back until the next line arrives
# goes unnoticed.
source "$(dirname "$0")/../lib.sh"

dir=$(e2e_game_copy cs)
(cd "$dir" && printf ' \nn\nF5\nulozena\n\nF10\n' | ./qxb --plain >/dev/null 2>&1)  # a save for the load list
[ -f "$dir/ulozena.sav" ] || e2e_fail "the save for the load list was not made"

mkfifo "$E2E_TMP/in"
out="$E2E_TMP/out.txt"
(cd "$dir" && exec ./qxb --plain <"$E2E_TMP/in" >"$out" 2>"$out.err") &
game=$!
exec 3>"$E2E_TMP/in"
e2e_on_exit "kill $game 2>/dev/null"

said=0  # bytes of the output already matched
# Waits up to 5 seconds for the fixed texts $1, $2, ... to appear, in this
# order, in what the game has written since the last text matched.
expect()
{
    local deadline=$((SECONDS + 5)) text rest found
    for text in "$@"; do
        for ((;;)); do
            rest=$(tail -c +"$((said + 1))" "$out")
            if [[ $rest == *"$text"* ]]; then
                found=${rest%%"$text"*}
                said=$((said + ${#found} + ${#text}))
                break
            fi
            [ "$SECONDS" -lt "$deadline" ] || {
                cat "$out" >&2
                e2e_fail "after the line '$sent', '$text' did not come within 5 s"
            }
            sleep 0.05
        done
    done
}

# The output counted in bytes, as the game writes it.
export LC_ALL=C

sent="(nothing yet)"
expect 'OPERATION TARVOSK II' '[Enter]'
# line sent | what must come before the next line is sent
steps=(
    ' |[Y, J nebo A = ano; Enter nebo'
    'n|Stojíš na tramvajové zastávce|F1 je nápověda]|>'
    'v|Jdeš po rozbitém chodníku|>'
    'vezmi nic|Sorry wolle error|[Enter]'
    '|>'
    'F7|LOAD|Possible files:|ulozena.sav|Název souboru:'
    'ulozena|Proces byl úspěšně ukončen|[Enter]'
    '|Stojíš na tramvajové zastávce|>'
    'z|Tímhle směrem se jít nedá|[Enter]'
    '|>'
    's|Vlezl jsi rovnou na koleje|[Enter]'
    '|YOU HAVE DIED|Q = konec, R = znovu, L = nahrát'
    'r|Stojíš na tramvajové zastávce|>'
    'F10|Welcome to DOS'
)
for step in "${steps[@]}"; do
    IFS='|' read -r -a parts <<<"$step"
    sent=${parts[0]}
    e2e_log "sent '$sent'"
    printf '%s\n' "$sent" >&3
    expect "${parts[@]:1}"
    sleep 0.3  # the listener takes a moment before typing on
done
exec 3>&-
wait "$game"
e2e_assert_eq 0 "$?" "exit code after F10"
e2e_pass "every answer and its wait line come before the next line is typed"
