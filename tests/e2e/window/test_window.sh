#!/usr/bin/env bash
# The window edition under Xvfb, on a display of its own at 1600x1000, so
# the window opens at twice the VGA's 720x400:
# - the title appears, and the window's pixels, read back from the X
#   server, are the renderer's frame for the same screen, each pixel a 2x2
#   square;
# - the title's tones sound through SDL's audio (its disk driver, which
#   writes what it plays to a file in real time) as the speaker's square
#   wave, and once the title waits the device is closed, so the file stops
#   growing;
# - Shift+F1 at the title, Alt+X, F1, Ctrl+Left and Esc on the story pages,
#   typed text, the arrows and Backspace at the prompt arrive with the PC's
#   codes; Ctrl+C ends the game with "^C" and exit code 255;
# - a save made in the window loads in the terminal edition, and one made
#   there loads in the window;
# - closing the window ends the game with exit code 0;
# - the window fails loudly: with no display, or one that is not there,
#   the game ends within 3 s saying it cannot open a window; without
#   qxb-window beside it, qxb --window names what to install; a window
#   killed under the game ends it with a plain line, not Xlib's report;
#   SIGTERM and SIGHUP end it as they end the terminal game.
# What the window shows is read back as text by qxb_frametext.
source "$(dirname "$0")/../lib.sh"

# Runs the game in $1 with the rest as its command line, without a terminal
# and with the environment as it is; within 3 s it must end with exit code 1
# and an error output holding the text $expected.
must_fail_at_once()
{
    local dir="$1" start end status=0
    shift
    start=$(date +%s%N)
    (cd "$dir" && timeout 10 "$@" </dev/null >"$E2E_TMP/fail.out" 2>"$E2E_TMP/fail.err") || status=$?
    end=$(date +%s%N)
    e2e_assert_eq 1 "$status" "exit code of $* ($(cat "$E2E_TMP/fail.err"))"
    grep -qF -- "$expected" "$E2E_TMP/fail.err" || e2e_fail "$*: '$expected' not said: $(cat "$E2E_TMP/fail.err")"
    [ $(((end - start) / 1000000)) -le 3000 ] || e2e_fail "$* took $(((end - start) / 1000000)) ms to fail"
}

game=$(e2e_game_copy cs)
expected="qxb: cannot open a window: no display to open it on"
must_fail_at_once "$game" ./qxb --window
must_fail_at_once "$game" ./qxb-window
dead=""
for n in $(seq 990 999); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { dead=":$n"; break; }
done
[ -n "$dead" ] || e2e_fail "no free display number to leave dead"
expected="qxb: cannot open a window: the display $dead cannot be opened"
DISPLAY=$dead must_fail_at_once "$game" ./qxb --window
expected="qxb: cannot open a window: SDL's video driver offscreen shows no window"
DISPLAY=$dead SDL_VIDEODRIVER=offscreen must_fail_at_once "$game" ./qxb --window
lone=$(e2e_game_copy cs)
rm "$lone/qxb-window"
expected="qxb: the window edition is not installed: "
DISPLAY=$dead must_fail_at_once "$lone" ./qxb --window
e2e_log "no display, a dead one, an unseen driver, no qxb-window: each refused at once"

for tool in Xvfb xdotool xwd convert compare python3; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/setup.sh test installs it)"
done
frametext=$(e2e_binary tools/frametext/qxb_frametext)
x11="$(dirname "$0")/x11.py"

# Xvfb on a display of its own, ready when its number is known.
e2e_start_xvfb 1600x1000x24 || e2e_fail "no Xvfb display could be started: $(cat "$E2E_TMP/xvfb.log")"
export DISPLAY=$E2E_DISPLAY
unset WAYLAND_DISPLAY

frame="$E2E_TMP/frame.ppm"
keylog="$E2E_TMP/keys"
window=""
window_pid=""

# Starts the window edition in the game's folder and waits for its window.
window_start()
{
    rm -f "$frame" "$E2E_TMP/window_exit"
    : >"$keylog"
    (cd "$game" && QXB_WINDOW_FRAME="$frame" QXB_WINDOW_KEYS="$keylog" ./qxb --window </dev/null \
        >"$E2E_TMP/window.out" 2>"$E2E_TMP/window.err"; echo $? >"$E2E_TMP/window_exit") &
    window_pid=$!
    e2e_on_exit "kill $window_pid 2>/dev/null"
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --classname '^qxb$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || e2e_fail "no window appeared: $(cat "$E2E_TMP/window.err")"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# The window's pixels as a binary PPM on standard output.
window_pixels() { xwd -id "$window" -silent | convert xwd:- ppm:-; }

# The text the window shows, from its pixels at half their size.
window_text() { window_pixels | convert ppm:- -sample 50% ppm:- | "$frametext" -; }

window_wait_for()
{
    local text="$1" seconds="${2:-$E2E_TIMEOUT}" what="${3:-$1}" end
    end=$((SECONDS + seconds))
    while [ "$SECONDS" -le "$end" ]; do
        window_text >"$E2E_TMP/window.txt" 2>/dev/null && grep -qF -- "$text" "$E2E_TMP/window.txt" && return 0
        sleep 0.2
    done
    e2e_log "the window shows:"
    cat "$E2E_TMP/window.txt" >&2
    e2e_fail "timed out waiting for $what"
}

keys() { xdotool key --delay 30 "$@"; }

# Waits until the program has read N keys (the story pages take their
# time to appear).
keys_read()
{
    local n="$1" what="$2"
    for _ in $(seq 300); do
        [ "$(wc -l <"$keylog")" -ge "$n" ] && return 0
        sleep 0.1
    done
    kill -0 "$window_pid" 2>/dev/null || e2e_log "the window edition has ended: $(tail -5 "$E2E_TMP/window.err")"
    e2e_fail "$what: the program read $(wc -l <"$keylog") keys, not $n: $(tr '\n' ',' <"$keylog")"
}

window_wait_exit()
{
    for _ in $(seq 100); do
        [ -s "$E2E_TMP/window_exit" ] && { cat "$E2E_TMP/window_exit"; return; }
        sleep 0.1
    done
    e2e_fail "the window edition did not end: $(cat "$E2E_TMP/window.err")"
}

# --- the title, pixel for pixel, and its tones -------------------------------
sound="$E2E_TMP/sound.raw"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound"
window_start
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
e2e_assert_eq "1440x800" "$geometry" "the window at twice 720x400"
window_wait_for "Zbastlila Ornavex Corporation roku 1996" 40 "the title"
same=""
for _ in $(seq 10); do
    window_pixels >"$E2E_TMP/window.ppm"
    convert "$frame" -sample 200% ppm:- >"$E2E_TMP/frame2x.ppm" 2>/dev/null || continue
    if [ "$(compare -metric AE "$E2E_TMP/window.ppm" "$E2E_TMP/frame2x.ppm" null: 2>&1)" = 0 ]; then
        same=yes
        break
    fi
    sleep 0.3
done
[ -n "$same" ] || e2e_fail "the window's pixels differ from the renderer's frame"
e2e_log "the title: the window's 1440x800 pixels are the renderer's frame doubled"
# The sound: 32-bit floats at 48 kHz, the square wave at its full level
# +-0.18 for a good part of it; the title's last tone ends before its text
# shows, so within two seconds the device closes and the file stands.
size=-1
for _ in $(seq 30); do
    now=$(stat -c %s "$sound" 2>/dev/null || echo 0)
    [ "$now" -gt 0 ] && [ "$now" = "$size" ] && break
    size=$now
    sleep 1
done
[ "$now" -gt 0 ] && [ "$now" = "$size" ] || e2e_fail "the sound device stayed open after the title's tones ($now bytes)"
full=$(python3 -c '
import array, sys
a = array.array("f")
a.frombytes(open(sys.argv[1], "rb").read())
print(round(sum(1 for x in a if abs(abs(x) - 0.18) < 1e-6) / 48000, 1))' "$sound")
python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) >= 1 else 1)" "$full" ||
    e2e_fail "the title's tones: only $full s of the square wave at its full level"
e2e_log "the title's tones: $full s of the square wave through SDL's audio, then the device closed"

# --- keys -----------------------------------------------------------------
keys shift+F1                       # the title's key
window_wait_for "Help" 20 "the rain of the intro"
keys y                              # ends the rain and answers its question
# The story pages, each waiting for a key.
keys alt+x F1 ctrl+Left Escape
keys_read 6 "Shift+F1, y and four keys on the story pages"
expected=$'0 84\n121\n0 45\n0 59\n0 115\n27'
e2e_assert_eq "$expected" "$(head -6 "$keylog")" "the keys of the title and the story pages"
for _ in 1 2; do keys space; done
window_wait_for "Points: 0 of 255" 30 "the first location after the story"
window_wait_for "Stojíš na tramvajové zastávce" 5 "the tram stop"
before=$(wc -l <"$keylog")
# Typed text through the text input (Czech letters come the same way;
# xdotool cannot type them into a fresh Xvfb reliably, as it maps each onto
# a spare key for the moment of the press, so their bytes are checked by
# the key table's unit test), then Backspace and the arrows through the key
# table.
xdotool type --delay 50 'Ab1'
keys BackSpace BackSpace BackSpace Left Up
keys_read $((before + 8)) "text, Backspace and arrows at the prompt"
expected=$'65\n98\n49\n8\n8\n8\n0 75\n0 72'
e2e_assert_eq "$expected" "$(tail -n +$((before + 1)) "$keylog")" "the keys at the prompt"

# --- a save made in the window --------------------------------------------
keys v Return
window_wait_for "Jdeš po rozbitém chodníku" 10 "the pavement"
keys F5
window_wait_for "Název souboru:" 10 "the save dialog"
xdotool type okno
keys Return
window_wait_for "Proces byl úspěšně ukončen" 10 "the save"
keys space
window_wait_for "Jdeš po rozbitém chodníku" 10 "back on the pavement"
[ "$(stat -c %s "$game/okno.sav")" = 547 ] || e2e_fail "okno.sav is not a save of 547 bytes"
keys ctrl+c
e2e_assert_eq 255 "$(window_wait_exit)" "exit code after Ctrl+C"
"$frametext" "$frame" | grep -qF '^C' || e2e_fail "the last frame lacks ^C"

# --- ... loads in the terminal edition, which saves one for the window -----
e2e_start "$game" ./qxb
e2e_open_game
e2e_send_keys F7
e2e_wait_for "Název souboru:" 10 "the terminal's load dialog"
e2e_send_text okno
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 10 "loading the window's save"
e2e_send_keys Space
e2e_wait_for "  Jdeš po rozbitém chodníku" 10 "the pavement of the window's save"
e2e_send_text v
e2e_send_keys Enter
e2e_wait_for "  Stojíš na plácku před samoobsluhou Union" 10 "the square"
e2e_send_keys F5
e2e_wait_for "Název souboru:" 10 "the terminal's save dialog"
e2e_send_text terminal
e2e_send_keys Enter
e2e_wait_for "Proces byl úspěšně ukončen" 10 "the terminal's save"
e2e_send_keys Space
e2e_send_keys F10
e2e_expect_exit 0 10
e2e_stop

window_start
window_wait_for "Zbastlila Ornavex Corporation roku 1996" 40 "the title, again"
keys space
window_wait_for "Help" 20 "the rain of the intro, again"
keys n
window_wait_for "Stojíš na tramvajové zastávce" 20 "the tram stop, again"
keys F7
window_wait_for "Název souboru:" 10 "the window's load dialog"
xdotool type terminal
keys Return
window_wait_for "Proces byl úspěšně ukončen" 10 "loading the terminal's save"
keys space
window_wait_for "Stojíš na plácku před samoobsluhou Union" 10 "the square of the terminal's save"

# --- closing the window -----------------------------------------------------
python3 "$x11" close "$window" || e2e_fail "could not ask the window to close"
e2e_assert_eq 0 "$(window_wait_exit)" "exit code after closing the window"

# --- the window killed under the game, and the quit signals ----------------------
window_start
window_wait_for "Zbastlila Ornavex Corporation roku 1996" 40 "the title, before the kill"
xdotool windowkill "$window" || e2e_fail "xdotool could not kill the window"
e2e_assert_eq 1 "$(window_wait_exit)" "exit code after the window was killed"
grep -qx "qxb: the window was lost: the connection to the display broke" "$E2E_TMP/window.err" ||
    e2e_fail "the killed window's message: $(cat "$E2E_TMP/window.err")"
grep -qi "xio\|x error" "$E2E_TMP/window.err" && e2e_fail "Xlib's own report: $(cat "$E2E_TMP/window.err")"
for signal in TERM HUP; do
    window_start
    window_wait_for "Zbastlila Ornavex Corporation roku 1996" 40 "the title, before SIG$signal"
    kill -s "$signal" "$(pgrep -P "$window_pid")" || e2e_fail "no game under the window's shell"
    e2e_assert_eq $((128 + $(kill -l "$signal"))) "$(window_wait_exit)" "exit status after SIG$signal"
    [ -z "$(xdotool search --classname '^qxb$' 2>/dev/null)" ] || e2e_fail "the window stays after SIG$signal"
done
e2e_pass "the window: the renderer's pixels, the PC's keys, saves shared with the terminal, Ctrl+C, the close, the kill and the quit signals"
