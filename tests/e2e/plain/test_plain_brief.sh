#!/usr/bin/env bash
# Brief places through `qxb --plain`: a place seen before in this game is
# said by a short name line, a look says it whole once more,
# "podrobne"/"verbose" has every place said whole for the session and
# "strucne"/"brief" goes back; a new game and a loaded one have seen no
# place; after a dialog the place, drawn again as it was, is not said. The
# terminal's screen shows the whole description all the same.
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/plain_lib.sh"

start=' \nn\n'  # the title's key, then no to the introduction
out="$E2E_TMP/out.txt"
# Plays $2 (printf format, after $start) in edition $1; the transcript goes
# to $out.
play()
{
    local dir
    dir=$(e2e_game_copy "$1")
    # shellcheck disable=SC2059
    printf "$start$2" >"$E2E_TMP/in.txt"
    (cd "$dir" && ./qxb --plain <"$E2E_TMP/in.txt" >"$out" 2>"$out.err") || e2e_fail "exit code $? ($(cat "$out.err"))"
}

stop='Stojíš na tramvajové zastávce kousek od Gymnázia Bradlavská. Na sloupku visí zrezivělá cedule s jízdním řádem. Na sever i na jih vedou koleje, po kterých se řítí šaliny, které tu ovšem nikdy nezastaví. Kdo na ty koleje vleze, je magor. Na východ se táhne chodník k samoobsluze Union.'
stop_brief='Na tramvajové zastávce kousek od Gymnázia Bradlavská.'
pavement='Jdeš po rozbitém chodníku, posetém psími hovínky a starými žvýkačkami. Na západě je zastávka, na východě plácek před samoobsluhou Union a na sever vede chodník k prodejně Ospap.'
pavement_brief='Jdeš po rozbitém chodníku.'
square_brief='Na plácku před prodejnou Ospap.'
verbose='Dobře, místa ti budu popisovat celá, i když už je znáš nazpaměť.'
brief='Dobře, místa, kde už jsi byl, ti budu popisovat jen krátce.'

# Fails unless what the game says after the command $2 (up to the next
# prompt) holds the line $3. What comes between is left to the command.
expect_answer()
{
    local what=$1 command=$2 line=$3
    awk -v c="> $command" '$0 == c { on = 1; next } on && /^>/ { exit } on' "$out" | grep -qxF "$line" || {
        cat "$out" >&2
        e2e_fail "$what: after '$command' the game did not say: $line"
    }
}

cases=(
    # edition | input | lines expected one after another | what
    "cs|v\nz\nv\nF10\n|> v|$pavement|> z|$stop_brief|> v|$pavement_brief|a place seen before is said by its name line: its first clause, without the verb that says the player is there"
    "cs|v\ns\nv\nVezmi PENIZE\n\nj\ns\nF10\n|> j|Stojíš na plácku před samoobsluhou Union, jejíž vchod je na jihu. Na západě je chodník a na severu plácek před prodejnou Ospap. Na lavičce chrápe místní bezdomovec, který tu bydlí déle, než stojí škola.|> s|$square_brief|> F10|what a place holds is said below its brief form, and what is gone is not said"
    "cs|v\ns\nv\nVezmi PENIZE\n\nF10\n|[Enter]|Points: 5||> |the score said without the words its last telling ended with too"
    "cs|v\nz\nF4\n\nF10\n|> F4|Inventory:|[Enter]|> F10|an answer below the place: the place is not said again"
    "cs|v\npodrobne\n\nz\nv\nstrucne\n\nz\nF10\n|> podrobne|$verbose|[Enter]|> z|$stop|> v|$pavement|> strucne|$brief|[Enter]|> z|$stop_brief|verbose says every place whole, brief goes back"
    "cs|v\nverbose\n\nF9\nv\nz\nbrief\n\nv\nF10\n|> F9|$stop|> v|$pavement|> z|$stop|> brief|$brief|[Enter]|> v|$pavement_brief|the mode lasts the session; a new game says its place whole and has seen no place"
    "cs|v\nF5\nulozena\n\nz\nF7\nulozena\n\nz\nF10\n|> z|$stop_brief|> F7|LOAD||Possible files:|ulozena.sav|Název souboru: ulozena|Proces byl úspěšně ukončen|[Enter]|$pavement|> z|$stop|a loaded game has seen no place"
    "cs|v\nF5\nulozena\n\nF10\n|Proces byl úspěšně ukončen|[Enter]|> F10|after a dialog on the same spot the place is not said again"
    "cs|v\nF5\nulozena\n\nF7\nulozena\n\nF10\n|Proces byl úspěšně ukončen|[Enter]|$pavement|> F10|a game loaded where the player stands says its place whole"
    "us|v\nz\nv\nF10\n|> z|Na tramvajové zastávce kousek od Gymnázia Bradlavská.|> v|Jdes po rozbitém chodníku.|the universal edition's name lines"
    "en|e\nw\nverbose\n\nbrief\n\nF10\n|> w|At a tram stop a short way from Bradlavska Grammar School.|> verbose|Right, I'll describe places in full, even the ones you know by heart.|[Enter]|> brief|Right, places you have already seen I'll describe only briefly.|the English edition"
)
for case in "${cases[@]}"; do
    IFS='|' read -r edition keys rest <<<"$case"
    what=${rest##*|}
    lines=${rest%|*}
    e2e_log "$what"
    play "$edition" "$keys"
    expect_lines "$what" "$lines"
done

e2e_log "a look says the place whole, in every spelling"
play cs 'v\nz\nrozhledni se\n\nrozhlédni se\n\nl\n\nlook\n\nF10\n'
expect_lines "the stop seen before" "> z|$stop_brief"
for look in 'rozhledni se' 'rozhlédni se' l look; do
    expect_answer "a look" "$look" "$stop"
done
play en 'e\nw\nlook\n\nl\n\nF10\n'
for look in look l; do
    expect_answer "an English look" "$look" "You are at a tram stop a short way from Bradlavska Grammar School. A rusty timetable hangs on the post. Tracks run north and south, and trams hurtle along them, though none ever stops here. Only an idiot would step onto those tracks. To the east a pavement leads to the Union supermarket."
done

e2e_log "the place seen before, said briefly, is never said whole by accident"
play cs 'v\nz\nv\nz\nF10\n'
e2e_assert_eq 1 "$(grep -cF "$stop" "$out")" "whole descriptions of the stop"

e2e_log "the terminal's screen shows the whole description of a place seen before"
dir=$(e2e_game_copy cs)
e2e_start "$dir" ./qxb
e2e_open_game cs
e2e_send_text v
e2e_send_keys Enter
e2e_wait_for "Jdeš po rozbitém chodníku" 10 "the pavement"
e2e_send_text z
e2e_send_keys Enter
e2e_wait_gone "Jdeš po rozbitém chodníku" 10
e2e_wait_for "Stojíš na tramvajové zastávce" 10 "the stop again"
e2e_assert_contains "Na východ se táhne chodník k samoobsluze Union." "the stop's whole description"
e2e_assert_not_contains "Na tramvajové zastávce" "the name line on the screen"
e2e_pass "a listener hears places seen before briefly, and whole when asked"
