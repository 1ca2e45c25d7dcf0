#!/bin/bash
# What the terminal console draws, read back from the pane: code page 852
# (and 437) bytes as their glyphs, the PC glyphs of codes 1-31 and 127, the
# frame and shading characters, the 16 text colours as the VGA's on 256-
# and direct-colour terminals and as the terminal's own palette on 16- and
# 8-colour terminals (or when the player asks for it), blink, clearing in the background colour, delete line, the
# character at the cursor, and the cursor hidden and shown.
source "$(dirname "$0")/../lib.sh"
demo=$(e2e_binary tools/console_demo/console_demo)
esc=$'\033'

colour_row() { e2e_tmux capture-pane -e -p -t "$E2E_TARGET" | sed -n "${1}p"; }

# row_is N TEXT: row N of the pane reads exactly TEXT.
row_is() { e2e_assert_eq "$2" "$(e2e_row "$1")" "row $1"; }

# row_has N TEXT WHAT: row N with its colours contains TEXT.
row_has()
{
    colour_row "$1" | grep -qF -- "$2" || e2e_fail "$3: row $1 lacks $(printf '%q' "$2"): $(colour_row "$1" | cat -v)"
}

TERM_UNDER_TEST=screen-256color
e2e_start "$E2E_TMP" "$demo"
e2e_wait_for "Key: [none yet] #0"
row_is 19 "Czech: ě š č ř ž ý á í é ú ů  ĚŠČŘŽÝÁÍÉÚŮ"
row_is 18 "Glyphs 1-31, 127: ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂"
row_is 14 "╔══════════════════╗ ┌──────────────────┐"
row_is 15 "║ double frame     ║ │ single frame     │  shading: ░░▒▒▓▓██▄▄▀▀"
row_is 17 "╚══════════════════╝ └──────────────────┘"
# 256 colours: the VGA colours as the nearest table entries, never the
# terminal's own first 16 and never bold: background 1 blue (0000AA is
# entry 19), text colour 12 light red (FF5555: 203), 8 dark grey (555555:
# the grey 240), 6 brown (AA5500: 130), 7 light grey (AAAAAA: the grey 248).
row_has 5 "${esc}[48;5;19m" "background 1"
row_has 5 "${esc}[38;5;203m 12 " "text colour 12"
row_has 5 "${esc}[38;5;240m  8 " "text colour 8"
row_has 5 "${esc}[38;5;130m  6 " "text colour 6"
row_has 5 "${esc}[38;5;248m  7 " "text colour 7"
row_has 13 "${esc}[5m" "blink"
colour_row 5 | grep -qE "${esc}\[(1|[349][0-7]|4[0-7])m" && e2e_fail "a palette entry or bold on 256 colours: $(colour_row 5 | cat -v)"
e2e_assert_eq "18 21 1" "$(e2e_cursor)" "cursor after the key line, shown"
e2e_log "256 colours ok"

# The character at the cursor comes from the screen: 'C' and 'š' (231).
e2e_send_text "w"
e2e_wait_for "At 1,19: 67, at 10,19: 231"
# Delete line: row 3 goes, the rows below move up, a blank row comes in.
e2e_send_text "k"
e2e_wait_for "Key: [107] #2"
row_is 3 "bg 0   0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15"
row_is 21 "Key: [107] #2"
row_is 25 ""
# Clearing takes the background colour: every row red.
e2e_send_text "b"
e2e_wait_for "A red screen"
# (tmux gives a colour only where it changes: after the red of row 1 no
# other background may follow, and every row is 80 cells wide.)
row_has 1 "${esc}[48;5;124m" "red clear"
red=$(e2e_tmux capture-pane -e -N -p -t "$E2E_TARGET")
printf '%s' "$red" | sed 1d | grep -qE "${esc}\[(4[0-9]|0|48;5;([^1]|1[^2]|12[^4])[0-9]*|)m" && e2e_fail "a row after the first is not red: $(printf '%s' "$red" | cat -v)"
e2e_assert_eq 80 "$(printf '%s\n' "$red" | sed -n 25p | wc -L)" "width of the red row 25"
# The cursor is hidden during the delay and shown again after it.
e2e_send_text "d"
e2e_wait_for "Waiting 1.5 s..."
e2e_assert_eq "0" "$(e2e_cursor | cut -d' ' -f3)" "cursor during the delay"
e2e_wait_for "Delay over"
e2e_assert_eq "1" "$(e2e_cursor | cut -d' ' -f3)" "cursor after the delay"
e2e_send_text "q"
e2e_expect_exit 0
e2e_log "screen operations ok"

# Direct colour (COLORTERM=truecolor): the VGA values themselves.
e2e_start "$E2E_TMP" env COLORTERM=truecolor "$demo"
e2e_wait_for "Key: [none yet] #0"
row_has 5 "${esc}[48;2;0;0;170m" "direct colour: background 1"
row_has 5 "${esc}[38;2;170;85;0m  6 " "direct colour: text colour 6"
row_has 5 "${esc}[38;2;255;255;85m 14 " "direct colour: text colour 14"
e2e_send_text "q"
e2e_expect_exit 0
e2e_log "direct colour ok"

# The player keeps the terminal's palette: 16 colours as its entries, text
# colour 12 bright red, 8 dark grey, 6 brown; background 1 blue.
e2e_start "$E2E_TMP" env COLORTERM=truecolor QXB_PALETTE=terminal "$demo"
e2e_wait_for "Key: [none yet] #0"
row_has 5 "${esc}[44m" "background 1"
row_has 5 "${esc}[91m 12 " "text colour 12"
row_has 5 "${esc}[90m  8 " "text colour 8"
row_has 5 "${esc}[33m  6 " "text colour 6"
row_has 13 "${esc}[5m" "blink"
e2e_send_text "q"
e2e_expect_exit 0
e2e_log "the terminal's 16 colours ok"

# 8 colours: bright text through bold.
TERM_UNDER_TEST=screen
e2e_start "$E2E_TMP" "$demo"
e2e_wait_for "Key: [none yet] #0"
row_is 19 "Czech: ě š č ř ž ý á í é ú ů  ĚŠČŘŽÝÁÍÉÚŮ"
row_has 5 "${esc}[1m${esc}[30m  8 " "text colour 8 on 8 colours"
row_has 5 "${esc}[31m 12 " "text colour 12 on 8 colours"
colour_row 5 | grep -qF "${esc}[91m" && e2e_fail "an 8-colour terminal got a 16-colour sequence"
e2e_send_text "q"
e2e_expect_exit 0
e2e_log "8 colours ok"

# Code page 437: the letters it lacks are their base letters.
TERM_UNDER_TEST=screen-256color
e2e_start "$E2E_TMP" "$demo" 437
e2e_wait_for "Key: [none yet] #0"
row_is 19 "Czech: e s c r z y á í é ú u  ESCRZYAIÉUU"
row_is 18 "Glyphs 1-31, 127: ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂"
row_is 14 "╔══════════════════╗ ┌──────────────────┐"
e2e_send_text "é"
e2e_wait_for "Key: [130] #1"
e2e_send_text "ř"
e2e_send_text "x"
e2e_wait_for "Key: [120] #2" 5 "ř typed under code page 437 is dropped"
e2e_send_text "q"
e2e_expect_exit 0
e2e_log "code page 437 ok"

# The bytes themselves, on a pseudo-terminal without tmux between: what a
# 256-colour terminal, a direct-colour one and one whose palette the player
# keeps receive for the demo's colour table (brown text is colour 6, the
# blue background colour 1).
probe=$(e2e_binary tools/ptyprobe/ptyprobe)
# bytes_of NAME ENV...: the demo's first screen under xterm-256color with ENV.
bytes_of()
{
    local name="$1"
    shift
    env -u COLORTERM -u QXB_PALETTE "$@" "$probe" -s 80x25 -t xterm-256color -q 200 -o "$E2E_TMP/$name" \
        measure:start send:q wait-exit -- "$demo" >/dev/null || e2e_fail "$name: ptyprobe failed"
}
# has NAME TEXT / lacks NAME TEXT: the bytes of NAME hold TEXT or not.
has() { grep -qF -- "$2" "$E2E_TMP/$1" || e2e_fail "$1: no $(printf '%q' "$2") in what the terminal received"; }
lacks() { grep -qF -- "$2" "$E2E_TMP/$1" && e2e_fail "$1: $(printf '%q' "$2") in what the terminal received"; true; }
bytes_of cube
has cube "${esc}[38;5;130m"
has cube ";48;5;19m"
for palette in "${esc}[33m" "${esc}[44m" "${esc}[1m" "38;2;"; do lacks cube "$palette"; done
bytes_of direct COLORTERM=truecolor
has direct "${esc}[38;2;170;85;0m"
has direct ";48;2;0;0;170m"
for palette in "${esc}[33m" "${esc}[44m" "${esc}[1m" "38;5;"; do lacks direct "$palette"; done
bytes_of own COLORTERM=truecolor QXB_PALETTE=terminal
has own "${esc}[33m"
has own "${esc}[44m"
for exact in "38;2;" "38;5;130"; do lacks own "$exact"; done
e2e_log "the bytes of 256 colours, direct colour and the terminal's palette ok"
e2e_pass
