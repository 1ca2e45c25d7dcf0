#!/usr/bin/env bash
# The main screens of both editions and the installer's first screen under
# TERM=xterm-256color, screen-256color and linux, with the function keys and
# their Esc + digit forms. Per terminal and edition one game goes through
# the title, the intro question, the first location, F1's two help pages,
# F4's inventory, F3's recall, F9's restart, the F5 and F7 dialogs cancelled
# and F10's farewell; a second game skips the rain and does the same with
# Esc 1, Esc 4, Esc 3, Esc 9, Esc 5, Esc 7 and Esc 0. The installer is
# cancelled at its first screen. All the runs go at once, each in its own
# tmux server and its own copy of the programs; a failing run prints its
# log and its pane.
#
# Run one case alone:  test_terminals.sh game TERM cs|us fkeys|esc
#                      test_terminals.sh install TERM
source "$(dirname "$0")/../lib.sh"
: "${QXB_SOURCE_DIR:=$(cd "$(dirname "$0")/../../.." && pwd)}"
: "${QXB_DIST_DIR:=$QXB_BUILD_DIR/dist}"

terms=(xterm-256color screen-256color linux)

# Prints the cells FROM..TO (1-based columns, characters) of row N.
cells()
{
    local line
    line=$(e2e_row "$1")
    printf '%s' "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}

# Fails unless row N from column COL on reads TEXT (trailing blanks aside).
expect_at()
{
    local row="$1" col="$2" text="$3" got
    got=$(cells "$row" "$col" 80 | sed 's/ *$//')
    got=${got:0:${#text}}
    e2e_assert_eq "$text" "$got" "row $row, column $col"
}

# Prints the colours of the first character of TEXT on row ROW as the pane
# holds them: "FG BG BLINK" in the numbers of the 16 PC text colours (0
# black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
# 8 to 15 their light forms), "d" for the terminal's default colour, BLINK
# 1 when blinking; "none" when the row lacks TEXT. A bright foreground comes
# as colours 8-15 or as bold with colours 0-7 (8-colour terminals). The
# VGA colours as 256-colour entries or exact RGB values count as their PC
# numbers; any other such colour comes as "eN" or "rgbR,G,B".
colour_at()
{
    e2e_tmux capture-pane -p -e -t "$E2E_TARGET" | awk -v row="$1" -v text="$2" '
        function sgr(p,   n, a, i, c) {
            n = split(p, a, ";")
            if (p == "") { n = 1; a[1] = 0 }
            for (i = 1; i <= n; i++) {
                c = a[i] + 0
                if (c == 0) { fg = "d"; bg = "d"; bold = 0; blink = 0 }
                else if (c == 1) bold = 1
                else if (c == 5) blink = 1
                else if (c == 22) bold = 0
                else if (c == 25) blink = 0
                else if (c >= 30 && c <= 37) fg = c - 30
                else if (c == 39) fg = "d"
                else if (c >= 40 && c <= 47) bg = c - 40
                else if (c == 49) bg = "d"
                else if (c >= 90 && c <= 97) fg = c - 82
                else if (c >= 100 && c <= 107) bg = c - 92
                else if ((c == 38 || c == 48) && a[i + 1] == 5) {
                    if (c == 38) fg = "e" (a[i + 2] + 0); else bg = "e" (a[i + 2] + 0)
                    i += 2
                }
                else if ((c == 38 || c == 48) && a[i + 1] == 2) {
                    v = "rgb" (a[i + 2] + 0) "," (a[i + 3] + 0) "," (a[i + 4] + 0)
                    if (c == 38) fg = v; else bg = v
                    i += 4
                }
            }
        }
        # ANSI order of the colours -> PC order (red/blue and brown/cyan swap).
        function pc(a) {
            if (a in vgaOf) return vgaOf[a]
            return a == "d" || a ~ /^(e|rgb)/ ? a : pcOf[a % 8] + (a >= 8 ? 8 : 0)
        }
        function state(   f) {
            f = fg
            if (f != "d" && f < 8 && bold) f += 8
            return pc(f) " " pc(bg) " " blink
        }
        BEGIN {
            fg = "d"; bg = "d"; bold = 0; blink = 0
            split("0 4 2 6 1 5 3 7", m, " ")
            for (k = 0; k < 8; k++) pcOf[k] = m[k + 1]
            split("16 19 34 37 124 127 130 248 240 63 83 87 203 207 227 231", e, " ")
            split("0,0,0 0,0,170 0,170,0 0,170,170 170,0,0 170,0,170 170,85,0 170,170,170 " \
                  "85,85,85 85,85,255 85,255,85 85,255,255 255,85,85 255,85,255 255,255,85 255,255,255", r, " ")
            for (k = 0; k < 16; k++) { vgaOf["e" e[k + 1]] = k; vgaOf["rgb" r[k + 1]] = k }
        }
        {
            # The attributes carry over from row to row.
            line = $0; plain = ""; n = 0
            while (length(line) > 0) {
                if (match(line, /^\033\[[0-9;]*m/)) {
                    sgr(substr(line, 3, RLENGTH - 3))
                    line = substr(line, RLENGTH + 1)
                } else {
                    plain = plain substr(line, 1, 1); at[++n] = state()
                    line = substr(line, 2)
                }
            }
            if (NR == row) {
                i = index(plain, text)
                print (i > 0 ? at[i] : "none")
                exit
            }
        }'
}

# Fails unless TEXT on row ROW has the colours PATTERN (a shell pattern over
# colour_at's answer; black backgrounds may be the default, "[0d]"). Leading
# blanks do not count: the terminal may keep a blank cell's old colours.
expect_colour()
{
    local got text="${2#"${2%%[! ]*}"}"
    got=$(colour_at "$1" "$text")
    # shellcheck disable=SC2053
    [[ "$got" == $3 ]] || e2e_fail "colours of \"$2\" on row $1: \"$got\", expected \"$3\""
}

# Turns Czech text into the universal edition's form: the letters that code
# page 437 lacks become their base letters.
universal() { sed 'y/ůŤťčŽžČÁĚĎďŇÍěŮÓňŠšÚýÝŘř/uTtcZzCAEDdNIeUOnSsUyYRr/'; }

# Prints TEXT as edition ED shows it.
shown() { if [ "$ED" = us ]; then printf '%s' "$1" | universal; else printf '%s' "$1"; fi; }

# The first description line of the street location LABEL, as the street
# map holds it (line 0 of a section holds the exit letters).
first_line()
{
    awk -v label="%$1" '$0 == label { getline; getline; print "  " substr($0, 7); exit }' \
        "$QXB_SOURCE_DIR/data/lokace10.txt"
}

# Waits for the street location LABEL (default the tram stop) with no
# points, at the prompt with an empty field and the cursor shown at its
# start (column 6).
wait_start_location()
{
    local label="${1:-Zastavka}" first deadline=$((SECONDS + E2E_TIMEOUT)) x y flag
    first=$(shown "$(first_line "$label")")
    [ -n "$first" ] || e2e_fail "no section $label in data/lokace10.txt"
    while :; do
        read -r x y flag <<<"$(e2e_cursor)"
        if [ "$(e2e_row 3 | sed 's/ *$//')" = "$first" ] && [ "$flag" = 1 ] && [ "$x" = 5 ] &&
            [ "$(e2e_row $((y + 1)) | sed 's/ *$//')" = "  >" ]; then
            expect_at 1 3 "Operation Tarvosk II - Pelvard Droskel"
            expect_colour 1 "Operation Tarvosk II" "7 [0d] 0"
            expect_colour 3 "$first" "15 [0d] 0"
            e2e_assert_contains "Points: 0 of 255" "the header"
            PROMPT_ROW=$((y + 1))
            return 0
        fi
        [ "$SECONDS" -ge "$deadline" ] &&
            e2e_fail "waited for $label at an empty prompt (\"$first\"; cursor $x $y $flag)"
        sleep 0.05
    done
}

# Waits until the command field shows TEXT with the cursor behind it.
wait_field()
{
    local text="$1" deadline=$((SECONDS + E2E_TIMEOUT)) line x
    while :; do
        line=$(e2e_row "$PROMPT_ROW")
        line=${line:5}
        line=${line%"${line##*[! ]}"}
        x=$(e2e_cursor | cut -d' ' -f1)
        [ "$line" = "$text" ] && [ "$x" = $((5 + ${#text})) ] && return 0
        [ "$SECONDS" -ge "$deadline" ] &&
            e2e_fail "the field shows \"$line\" with the cursor at x=$x, not \"$text\""
        sleep 0.05
    done
}

# Presses function key N (1 to 10) in the form of this run: F1..F10, or
# Esc and the key's last digit.
press()
{
    if [ "$FORM" = fkeys ]; then e2e_send_keys "F$1"; else e2e_send_keys Escape $(($1 % 10)); fi
}

# The title screen, then the key that ends it.
title()
{
    e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 40 "title screen"
    expect_at 8 14 "* * *  O P E R A T I O N   T A R V O S K  II  * * *"
    expect_at 10 24 "---  Pelvard     Droskel  ---"
    e2e_assert_eq "╔" "$(cells 2 7 7)" "title frame corner (column 7, row 2)"
    e2e_assert_eq "╝" "$(cells 24 73 73)" "title frame corner (column 73, row 24)"
    e2e_assert_eq 0 "$(e2e_cursor | cut -d' ' -f3)" "cursor hidden on the title"
    expect_colour 2 "╔" "6 1 0"
    expect_colour 8 "* * *  O P E R A T I O N" "12 1 0"
    expect_colour 10 "---  Pelvard" "5 1 0"
    expect_colour 22 "Zbastlila" "3 1 0"
    e2e_send_keys Space
}

# PRESS... opens the help: checks both pages and the way back.
help_pages()
{
    "$@"
    e2e_wait_for "F10, ^Break      Exit to DOS" 10 "help page 1 ($*)"
    expect_at 4 34 "* H E L P *"
    expect_colour 1 "╔" "10 [0d] 0"
    expect_colour 4 "* H E L P *" "5 [0d] 0"
    expect_colour 9 "F1               Help" "2 [0d] 0"
    local rows=("F1               Help" "F3               Last order" "F4               Inventory"
                "F5               Save game" "F7               Load game" "F9               Restart game"
                "F10, ^Break      Exit to DOS")
    local i
    for i in "${!rows[@]}"; do expect_at $((9 + i)) 28 "${rows[i]}"; done
    e2e_send_keys Space
    e2e_wait_for "'podivej se na jizdni rad'='podivej rad')" 10 "help page 2"
    expect_at 8 10 "$(shown "Tato hra používá jako příkazy česká i anglická slova bez ohledu")"
    expect_at 12 12 "$(shown "(např. 'podivej se na jizdni rad'='podivej rad')")"
    e2e_send_keys Space
    wait_start_location
}

# PRESS... shows the (empty) inventory; a key brings the prompt back.
inventory()
{
    "$@"
    e2e_wait_for "  Inventory:" 10 "inventory ($*)"
    e2e_assert_eq 0 "$(e2e_cursor | cut -d' ' -f3)" "cursor hidden under the inventory"
    e2e_send_keys Space
    e2e_wait_gone "  Inventory:" 10
    wait_start_location
}

# PRESS... ends the game: the farewell, exit code 0, the terminal cooked.
farewell()
{
    "$@"
    e2e_expect_exit 0 10
    local screen
    screen=$(e2e_screen)
    grep -qxF "  Thank you for playing Operation Tarvosk II." <<<"$screen" ||
        e2e_fail "no farewell line \"  Thank you for playing Operation Tarvosk II.\""
    grep -qxF "  Welcome to DOS and come back later." <<<"$screen" ||
        e2e_fail "no farewell line \"  Welcome to DOS and come back later.\""
    e2e_assert_eq 1 "$(e2e_cursor | cut -d' ' -f3)" "cursor shown after the end"
    e2e_expect_cooked
}

# The prompt's other function keys: F3 recalls the last order, F9 restarts,
# F5 and F7 open their dialogs, which an empty name cancels.
other_keys()
{
    press 3
    wait_field inventory
    e2e_send_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
    wait_field ""
    e2e_send_text v
    e2e_send_keys Enter
    wait_start_location Chodnik_Union
    press 9
    wait_start_location
    local key title
    for key in 5 7; do
        if [ "$key" = 5 ]; then title="* S A V E *"; else title="* L O A D *"; fi
        press "$key"
        e2e_wait_for "$title" 10 "key $key"
        e2e_wait_for "Název souboru:" 10 "the question of key $key"
        e2e_send_keys Enter
        e2e_wait_for "$(shown "      Proces byl zrušen")" 10 "cancelling the dialog of key $key"
        e2e_send_keys Space
        wait_start_location
    done
    [ -z "$(find "$E2E_TMP/game" -iname '*.sav')" ] || e2e_fail "a cancelled dialog left a save file"
}

# One game of edition ED with the keys of FORM (fkeys or esc).
run_game()
{
    local game="$E2E_TMP/game"
    [ -x "$QXB_DIST_DIR/$ED/qxb" ] || e2e_fail "program not built: $QXB_DIST_DIR/$ED/qxb"
    cp -r "$QXB_DIST_DIR/$ED" "$game" || e2e_fail "cannot copy $QXB_DIST_DIR/$ED"
    e2e_start "$game" ./qxb
    title
    if [ "$FORM" = fkeys ]; then
        e2e_wait_for "  Do you want to play introduction?" 40 "the intro question"
        expect_at 22 23 "  Do you want to play introduction?"
        expect_at 23 33 "  'Y' to yes"
        expect_at 15 18 "        Ornavex Corporation presents:"
        e2e_assert_eq 0 "$(e2e_cursor | cut -d' ' -f3)" "cursor hidden at the question"
        expect_colour 22 "  Do you want to play introduction?" "14 [0d] 0"
        expect_colour 23 "  'Y' to yes" "5 [0d] 1"
        expect_colour 15 "        Ornavex Corporation presents:" "4 2 0"
    fi
    # 'n' declines the story pages; pressed in the rain it also ends it.
    e2e_send_text n
    wait_start_location
    help_pages press 1
    inventory press 4
    other_keys
    farewell press 10
}

# The installer's first screen, cancelled by a key that is neither U nor C.
run_install()
{
    local disk="$E2E_TMP/disk"
    [ -x "$QXB_DIST_DIR/disk/install" ] || e2e_fail "program not built: $QXB_DIST_DIR/disk/install"
    cp -r "$QXB_DIST_DIR/disk" "$disk" || e2e_fail "cannot copy $QXB_DIST_DIR/disk"
    local before
    before=$(find "$disk" -printf '%P %y %s %T@\n' | sort)
    e2e_start "$disk" ./install
    e2e_wait_for "Pro zruseni instalace stisknete jakoukoli jinou klavesu." 15 "the installer's first screen"
    expect_at 4 29 "Instalacni program pro"
    expect_at 5 30 "Operation Tarvosk II"
    expect_at 6 31 "Pelvard Droskel"
    expect_at 7 28 "by Ornavex Corporation"
    expect_at 12 29 "ě š č ř ž ý á í é ú ů"
    expect_at 14 5 "Pokud jsou svetle zelena ceska pismena prokladana znaky, stisknete 'U'"
    expect_at 15 5 " pro univerzalni verzi QXB."
    expect_at 16 5 "Pokud svetle zeleny text tvori jen pismena s diakritikou, stisknete 'C'"
    expect_at 17 5 " pro diakritickou verzi QXB."
    expect_colour 4 "Instalacni program pro" "3 [0d] 0"
    expect_colour 5 "Operation Tarvosk II" "5 [0d] 0"
    expect_colour 6 "Pelvard Droskel" "12 [0d] 0"
    expect_colour 7 "by Ornavex Corporation" "2 [0d] 0"
    expect_colour 12 "ě š č" "10 [0d] 0"
    expect_colour 14 "Pokud jsou" "15 [0d] 0"
    e2e_send_text x
    e2e_wait_for "  Instalace zrusena uzivatelem." 10 "the cancel screen"
    e2e_assert_eq "  Instalace zrusena uzivatelem." "$(e2e_row 2 | sed 's/ *$//')" "cancel line (row 2)"
    expect_colour 2 "Instalace zrusena" "14 [0d] 0"
    e2e_assert_not_contains "Pokud jsou" "the cancel screen"
    e2e_send_keys Space
    e2e_expect_exit 0 10
    e2e_expect_cooked
    e2e_assert_eq "$before" "$(find "$disk" -printf '%P %y %s %T@\n' | sort)" "the diskette's folder after the cancel"
}

case "${1:-all}" in
game)
    TERM_UNDER_TEST="$2" ED="$3" FORM="$4"
    E2E_NAME="test_terminals[$2 $3 $4]"
    run_game
    e2e_pass
    ;;
install)
    TERM_UNDER_TEST="$2"
    E2E_NAME="test_terminals[$2 install]"
    run_install
    e2e_pass
    ;;
all) ;;
*) e2e_fail "unknown case: $1" ;;
esac

# All cases at once, each in a child of its own with its log.
names=()
pids=()
e2e_on_exit 'for p in "${pids[@]+"${pids[@]}"}"; do kill "$p" 2>/dev/null; done'
start_case()
{
    local log="$E2E_TMP/case${#names[@]}.log"
    bash "$0" "$@" >"$log" 2>&1 &
    names+=("$*")
    pids+=($!)
}
for term in "${terms[@]}"; do
    for ed in cs us; do
        start_case game "$term" "$ed" fkeys
        start_case game "$term" "$ed" esc
    done
    start_case install "$term"
done

failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[i]}"; then
        e2e_log "ok: ${names[i]} ($(tail -n 1 "$E2E_TMP/case$i.log"))"
    else
        failed=$((failed + 1))
        printf -- '--- %s ---\n' "${names[i]}" >&2
        cat "$E2E_TMP/case$i.log" >&2
    fi
done
pids=()
[ "$failed" = 0 ] || e2e_fail "$failed of ${#names[@]} cases failed (logs above)"
e2e_pass "${#names[@]} cases under ${terms[*]}"
