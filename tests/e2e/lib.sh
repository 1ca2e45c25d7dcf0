# Shared helpers for the end-to-end tests: each test drives a real program in
# a private tmux server with one 80x25 pane and checks what the pane shows.
#
# Use:   source "$(dirname "$0")/lib.sh"
#
# Environment (set by ctest): QXB_BUILD_DIR, QXB_DIST_DIR, QXB_SOURCE_DIR.
# TERM_UNDER_TEST picks the pane's TERM (default screen-256color).
# E2E_TIMEOUT is the default wait in seconds (default 10).
#
# Functions (names stay stable; every failure prints "FAIL: ..." and exits 1):
#   e2e_start DIR CMD...      start the server and run CMD (an argv) in DIR in
#                             (a test may start several in turn after
#                             e2e_stop; only one runs at a time)
#                             an 80x25 pane; when CMD ends its exit code goes
#                             to $E2E_TMP/exit_code and `stty -a` of the pane
#                             to $E2E_TMP/stty, and the pane stays open showing
#                             whatever the program left on the shell's screen.
#                             Before CMD the pane prints the line
#                             "e2e: shell before the program".
#   e2e_stop                  end the server (and the program in it)
#   e2e_send_text TEXT        type TEXT literally (UTF-8 allowed)
#   e2e_send_keys KEY...      press tmux named keys: F1, Left, Enter, Escape,
#                             BSpace, DC (Delete), C-c, ...
#   e2e_send_hex HEX...       send raw bytes, e.g. e2e_send_hex 1b 4f 50
#   e2e_screen                print the pane's text (one line per row)
#   e2e_row N                 print row N (1-based) of the pane
#   e2e_wait_for TEXT [SECS] [WHAT]  wait until the pane contains TEXT (a
#                             fixed string); WHAT names it in the failure
#   e2e_wait_gone TEXT [SECS] wait until the pane no longer contains TEXT
#   e2e_wait_exit [SECS]      wait until CMD has ended; sets E2E_EXIT_CODE
#   e2e_expect_exit CODE [SECS]  e2e_wait_exit, then fail unless it is CODE
#   e2e_expect_cooked         fail unless the pane's terminal is back in
#                             cooked mode with echo (icanon echo, no raw)
#   e2e_resize COLS ROWS      resize the pane's window
#   e2e_cursor                print "x y flag" (0-based position, 1 = shown)
#   e2e_pane_pid              print the pid of the program the pane runs
#   e2e_signal SIG            send SIG to the program (not the wrapper shell)
#   e2e_assert_contains TEXT [WHAT]   fail unless the pane contains TEXT
#   e2e_assert_not_contains TEXT [WHAT]
#   e2e_assert_eq EXPECTED ACTUAL WHAT
#   e2e_fail MESSAGE          print the message and the pane, exit 1
#   e2e_pass [MESSAGE]        print "PASS: ..." and exit 0
#   e2e_log MESSAGE           print a progress line
#   e2e_binary PATH           print PATH made absolute under QXB_BUILD_DIR
#                             after checking it is an executable file
#   e2e_on_exit CMD           run CMD at cleanup (before the server goes)
#   e2e_start_xvfb SIZE       start Xvfb (screen SIZE, e.g. 1024x768x24) on a
#                             display of its own, which it picks, and set
#                             E2E_DISPLAY to it (":N"); fails, its log in
#                             $E2E_TMP/xvfb.log, when none starts. It ends
#                             at cleanup.
#   e2e_open_game [EDITION]   with the game started: wait for the title, take
#                             it with a key, answer the intro's question "n"
#                             and wait for the first location at the prompt
#                             (in Czech, or in English for en)
#   e2e_game_copy [EDITION]   copy the built game (cs, the default, us or en) to
#                             a fresh directory of its own and print it, so
#                             saves of one test never meet another's
#   e2e_plain_story_route [FILE]  print a story route of tests/fixtures as the
#                             input of `qxb --plain`, from the title's key
# Cleanup (kill-server, temporary files) runs from an EXIT trap.

set -u

: "${QXB_BUILD_DIR:=${QXB_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}/build}"
: "${TERM_UNDER_TEST:=screen-256color}"
: "${E2E_TIMEOUT:=10}"

# The names of the editions, in the order of editions.txt.
qxb_editions() { grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../../editions.txt" | cut -d'|' -f1; }

E2E_NAME=$(basename "${0%.sh}")
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/qxb-e2e-${E2E_NAME}.XXXXXX")
E2E_SOCKET="qxb-e2e-$$-${RANDOM}"
E2E_TARGET="e2e:0.0"
E2E_EXIT_CODE=""
E2E_CLEANUPS=()
export LC_ALL=C.UTF-8
unset TMUX TMUX_PANE
# No display: without a terminal qxb would open its window by itself. The
# window's own test starts an X server and sets DISPLAY.
unset DISPLAY WAYLAND_DISPLAY

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

e2e_cleanup()
{
    local c
    for c in "${E2E_CLEANUPS[@]+"${E2E_CLEANUPS[@]}"}"; do eval "$c" || true; done
    e2e_tmux kill-server >/dev/null 2>&1 || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_on_exit() { E2E_CLEANUPS+=("$*"); }

E2E_DISPLAY=""
e2e_start_xvfb()
{
    local pid
    exec 3>"$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    pid=$!
    exec 3>&-
    e2e_on_exit "kill $pid 2>/dev/null"
    for _ in $(seq 50); do [ -s "$E2E_TMP/display" ] && break; sleep 0.1; done
    [ -s "$E2E_TMP/display" ] || return 1
    E2E_DISPLAY=":$(cat "$E2E_TMP/display")"
}

e2e_log() { printf '%s: %s\n' "$E2E_NAME" "$*"; }

e2e_fail()
{
    printf 'FAIL: %s: %s\n' "$E2E_NAME" "$*" >&2
    if e2e_tmux has-session -t e2e >/dev/null 2>&1; then
        printf -- '--- pane ---\n' >&2
        e2e_tmux capture-pane -p -t "$E2E_TARGET" >&2 || true
        printf -- '------------\n' >&2
    fi
    exit 1
}

e2e_pass()
{
    printf 'PASS: %s%s\n' "$E2E_NAME" "${1:+: $1}"
    exit 0
}

e2e_open_game()
{
    local credit="Zbastlila Ornavex Corporation roku 1996" stop="  Stojíš na tramvajové zastávce"
    local question="'Y' to yes"
    if [ "${1:-cs}" = en ]; then
        credit="Botched up by Ornavex Corporation, 1996"
        stop="  You are at a tram stop"
        question="'Y' for yes"
    fi
    e2e_wait_for "$credit" 30 "title"
    e2e_send_keys Space
    e2e_wait_for "$question" 30 "intro question"
    e2e_send_text n
    e2e_wait_for "Points: 0 of 255" 15 "first location"
    e2e_wait_for "$stop" 5 "tram stop"
}

e2e_binary()
{
    local path="$1"
    case "$path" in /*) ;; *) path="$QXB_BUILD_DIR/$path" ;; esac
    [ -x "$path" ] || e2e_fail "program not built: $path"
    printf '%s\n' "$path"
}

# Starts the private server with the pane running the wrapper around CMD.
e2e_start()
{
    local dir="$1"
    shift
    command -v tmux >/dev/null || e2e_fail "tmux is not installed"
    e2e_stop
    rm -f "$E2E_TMP/exit_code" "$E2E_TMP/exit_code.part" "$E2E_TMP/stty" "$E2E_TMP/wrapper.pid"
    E2E_EXIT_CODE=""
    [ -d "$dir" ] || e2e_fail "no such directory: $dir"
    cat >"$E2E_TMP/tmux.conf" <<EOF
set -g status off
set -g escape-time 10
set -g default-terminal "$TERM_UNDER_TEST"
set -g history-limit 2000
set -g remain-on-exit on
EOF
    # The wrapper: run the program, record how it ended and the modes it
    # left the terminal in, then keep the pane open without touching it.
    local quoted="" arg
    for arg in "$@"; do quoted+=" $(printf '%q' "$arg")"; done
    cat >"$E2E_TMP/run.sh" <<EOF
cd $(printf '%q' "$dir") || exit 99
printf 'e2e: shell before the program\n'
echo \$\$ > $(printf '%q' "$E2E_TMP/wrapper.pid")
$quoted
rc=\$?
stty -a > $(printf '%q' "$E2E_TMP/stty") 2>&1
echo \$rc > $(printf '%q' "$E2E_TMP/exit_code.part")
mv $(printf '%q' "$E2E_TMP/exit_code.part") $(printf '%q' "$E2E_TMP/exit_code")
exec sleep 100000
EOF
    e2e_tmux -f "$E2E_TMP/tmux.conf" new-session -d -s e2e -x 80 -y 25 \
        "env LC_ALL=C.UTF-8 LANG=C.UTF-8 bash --norc --noprofile $(printf '%q' "$E2E_TMP/run.sh")" ||
        e2e_fail "tmux could not start"
    # The window follows the largest client; with none attached keep 80x25.
    e2e_tmux set-option -t e2e window-size manual >/dev/null 2>&1 || true
    e2e_tmux resize-window -t e2e -x 80 -y 25 >/dev/null 2>&1 || true
    local size
    size=$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_width}x#{pane_height}')
    [ "$size" = "80x25" ] || e2e_fail "pane is $size, not 80x25"
}

e2e_stop() { e2e_tmux kill-server >/dev/null 2>&1 || true; }

e2e_send_text() { e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1" || e2e_fail "send-keys failed"; }

e2e_send_keys() { e2e_tmux send-keys -t "$E2E_TARGET" "$@" || e2e_fail "send-keys failed: $*"; }

e2e_send_hex() { e2e_tmux send-keys -t "$E2E_TARGET" -H "$@" || e2e_fail "send-keys -H failed: $*"; }

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }

e2e_row() { e2e_screen | sed -n "${1}p"; }

e2e_wait_for()
{
    local text="$1" secs="${2:-$E2E_TIMEOUT}" what="${3:-}"
    local deadline=$((SECONDS + secs))
    while :; do
        e2e_screen | grep -qF -- "$text" && return 0
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "${what:+$what: }waited ${secs}s for \"$text\""
        sleep 0.05
    done
}

e2e_wait_gone()
{
    local text="$1" secs="${2:-$E2E_TIMEOUT}"
    local deadline=$((SECONDS + secs))
    while :; do
        e2e_screen | grep -qF -- "$text" || return 0
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "waited ${secs}s for \"$text\" to go"
        sleep 0.05
    done
}

e2e_wait_exit()
{
    local secs="${1:-$E2E_TIMEOUT}"
    local deadline=$((SECONDS + secs))
    while [ ! -f "$E2E_TMP/exit_code" ]; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the program did not end within ${secs}s"
        sleep 0.05
    done
    E2E_EXIT_CODE=$(cat "$E2E_TMP/exit_code")
}

e2e_expect_exit()
{
    e2e_wait_exit "${2:-$E2E_TIMEOUT}"
    [ "$E2E_EXIT_CODE" = "$1" ] || e2e_fail "exit code $E2E_EXIT_CODE, expected $1"
}

e2e_expect_cooked()
{
    [ -f "$E2E_TMP/stty" ] || e2e_fail "no terminal modes recorded (did the program end?)"
    local modes
    modes=$(tr '\n' ' ' <"$E2E_TMP/stty")
    local want
    for want in icanon echo isig icrnl opost; do
        printf ' %s ' "$modes" | grep -q -- " $want[ ;]" ||
            e2e_fail "terminal not restored: '$want' missing in: $modes"
    done
}

e2e_resize()
{
    e2e_tmux resize-window -t e2e -x "$1" -y "$2" || e2e_fail "resize to $1x$2 failed"
}

e2e_cursor() { e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_x} #{cursor_y} #{cursor_flag}'; }

e2e_pane_pid()
{
    local wrapper
    wrapper=$(cat "$E2E_TMP/wrapper.pid" 2>/dev/null) || e2e_fail "no wrapper pid"
    local child="" stat
    for stat in /proc/[0-9]*/stat; do
        # field 4 of /proc/PID/stat is the parent's pid (the name may hold blanks)
        if [ "$(sed 's/.*) //' "$stat" 2>/dev/null | cut -d' ' -f2)" = "$wrapper" ]; then
            child=${stat#/proc/}
            child=${child%/stat}
            break
        fi
    done
    [ -n "$child" ] || e2e_fail "the program is not running"
    printf '%s\n' "$child"
}

e2e_signal() { kill -s "$1" "$(e2e_pane_pid)" || e2e_fail "kill -s $1 failed"; }

e2e_assert_contains()
{
    e2e_screen | grep -qF -- "$1" || e2e_fail "${2:-pane} does not show \"$1\""
}

e2e_assert_not_contains()
{
    if e2e_screen | grep -qF -- "$1"; then e2e_fail "${2:-pane} shows \"$1\""; fi
}

e2e_assert_eq()
{
    [ "$1" = "$2" ] || e2e_fail "${3:-value}: expected \"$1\", got \"$2\""
}

e2e_game_copy()
{
    local edition="${1:-cs}" dir
    [ -x "$QXB_DIST_DIR/$edition/qxb" ] || e2e_fail "game not built: $QXB_DIST_DIR/$edition/qxb"
    dir=$(mktemp -d "$E2E_TMP/$edition.XXXXXX")
    cp -p "$QXB_DIST_DIR/$edition"/* "$dir/" || e2e_fail "could not copy $QXB_DIST_DIR/$edition"
    printf '%s\n' "$dir"
}

# The title's key, "n" to the intro, then each command of the route and a
# line for each key its answers wait for (the victory adds its three pages
# and the congratulation). $1 names the route file of tests/fixtures
# (story_route.txt, the Czech one, by default).
e2e_plain_story_route()
{
    printf ' \nn\n'
    awk -F'|' '/^#/ || /^$/ { next }
        { print $1; keys = $2; if ($4 ~ /victory/) keys += 4; for (k = 0; k < keys; k++) print " " }' \
        "$QXB_SOURCE_DIR/tests/fixtures/${1:-story_route.txt}"
}

# The whole story of route file $2 (of tests/fixtures) typed in the edition
# $1 in a real terminal, from the title to the victory screen with all 255
# points; after a step that wins points the header must show the new score
# before the next command is typed (the entry events' points show a screen
# later).
e2e_walk_story()
{
    local dist="$QXB_DIST_DIR/$1" route=() line i command keys points flags k score=0 victory_pages=3
    [ -x "$dist/qxb" ] || e2e_fail "program not built: $dist/qxb"
    while IFS= read -r line; do
        [ -z "$line" ] || [ "${line:0:1}" = "#" ] || route+=("$line")
    done <"$QXB_SOURCE_DIR/tests/fixtures/$2"
    [ "${#route[@]}" -gt 100 ] || e2e_fail "the route file $2 was not read"

    e2e_log "$1: title, intro, then the story of $2"
    e2e_start "$dist" ./qxb
    e2e_open_game "$1"
    for i in "${!route[@]}"; do
        IFS='|' read -r command keys points flags _ <<<"${route[$i]}"
        e2e_send_text "$command"
        e2e_send_keys Enter
        for ((k = 0; k < keys; k++)); do e2e_send_keys Space; done
        score=$((score + points))
        if [[ $flags == *victory* ]]; then
            for ((k = 0; k < victory_pages; k++)); do e2e_send_keys Space; done
        elif [ "$points" -gt 0 ] && [[ $flags != *later* ]]; then
            e2e_wait_for "Points: $score of 255" 30
        fi
    done

    e2e_wait_for "Your score is  255 points of 255 possible" 90
    e2e_assert_contains "* You have won Operation Tarvosk  II *" "the victory screen"
    e2e_send_keys Space
    e2e_expect_exit 0 15
}
