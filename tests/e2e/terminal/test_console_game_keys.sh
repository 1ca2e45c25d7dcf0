#!/bin/bash
# Keys and Ctrl+C in the game itself: Alt+X on a story page is one key (the
# next page, not the one after), and Ctrl+C ends the game at once with exit
# code 255 and the terminal restored when it was started in an 80x24 window
# and waits for room, also during the title's animation there; SIGTERM ends
# it there too.
source "$(dirname "$0")/../lib.sh"
game="$QXB_DIST_DIR/cs"
[ -x "$game/qxb" ] || e2e_fail "game not built: $game/qxb"
: "${QXB_SOURCE_DIR:=$(cd "$(dirname "$0")/../../.." && pwd)}"
request="Please enlarge the window to at least 80x25"

dir=$(mktemp -d "$E2E_TMP/game.XXXXXX")
cp -p "$game"/* "$dir/" || e2e_fail "could not copy $game"

# The first line of story page LABEL, as the story source holds it.
first_line()
{
    awk -v label="%$1" '$0 == label { getline; print; exit }' "$QXB_SOURCE_DIR/data/story.txt" | cut -c1-40
}
page1=$(first_line Story_1)
page2=$(first_line Story_2)
[ -n "$page1" ] && [ -n "$page2" ] || e2e_fail "no Story_1 or Story_2 in data/story.txt"

# Alt+X: the terminal sends Esc and x at once.
e2e_start "$dir" ./qxb
e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 30 "title"
e2e_send_keys Space
e2e_wait_for "'Y' to yes" 30 "intro question"
e2e_send_text j
e2e_wait_for "$(first_line Story_0)" 15 "story page 0"
e2e_send_keys M-x
e2e_wait_for "$page1" 15 "story page 1 after Alt+X"
# Had Alt+X been Esc and x, the second key would turn this page too.
sleep 1.5
e2e_assert_contains "$page1" "story page 1, a while after Alt+X"
e2e_assert_not_contains "$page2" "story page 1, a while after Alt+X"
# Shift+Tab and Ctrl+Left are keys too.
e2e_send_keys BTab
e2e_wait_for "$page2" 15 "story page 2 after Shift+Tab"
e2e_send_keys C-Left
e2e_wait_for "$(first_line Story_3)" 15 "story page 3 after Ctrl+Left"
e2e_send_keys F10
e2e_stop
e2e_log "Alt+X, Shift+Tab and Ctrl+Left on the story pages ok"

# start_small: the game starts in an 80x24 window (the shell waits until
# the window has shrunk) and asks for room.
start_small()
{
    e2e_start "$dir" bash -c 'sleep 0.5; exec ./qxb'
    e2e_resize 80 24
    e2e_wait_for "$request (it is 80x24)." 10 "request for room"
}

start_small
started=$SECONDS
e2e_send_keys C-c
e2e_expect_exit 255 3
e2e_expect_cooked
[ $((SECONDS - started)) -le 3 ] || e2e_fail "Ctrl+C in a small window took $((SECONDS - started)) s"
e2e_log "Ctrl+C while waiting for room ok"

# The window shrinks during the title's animation, then Ctrl+C.
e2e_start "$dir" ./qxb
e2e_wait_for "╔" 10 "title frame"
e2e_resize 80 24
e2e_wait_for "$request" 10 "request for room during the title"
e2e_send_keys C-c
e2e_expect_exit 255 3
e2e_expect_cooked
e2e_log "Ctrl+C during the title in a small window ok"

start_small
e2e_signal TERM
e2e_expect_exit 143 3
e2e_expect_cooked
e2e_pass
