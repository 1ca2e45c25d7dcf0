#!/usr/bin/env bash
# The whole story typed as a player types it, in the Czech edition in a real
# terminal: from the title to the victory screen with all 255 points. Each
# step is a line of tests/fixtures/story_route.txt (command, key presses its
# answers wait for, points, flags); after a step that wins points the header
# must show the new score before the next command is typed (the entry
# events' points show a screen later).
source "$(dirname "$0")/lib.sh"

DIST="$QXB_DIST_DIR/cs"
[ -x "$DIST/qxb" ] || e2e_fail "program not built: $DIST/qxb"

# The route, written once for this test and the unit walkthrough:
# "command|keys|points|flags|note" per line.
route=()
while IFS= read -r line; do
    [ -z "$line" ] || [ "${line:0:1}" = "#" ] || route+=("$line")
done <"$QXB_SOURCE_DIR/tests/fixtures/story_route.txt"
[ "${#route[@]}" -gt 100 ] || e2e_fail "the route file was not read"

victory_pages=3

e2e_log "title, intro, then the story"
e2e_start "$DIST" ./qxb
e2e_open_game

score=0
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
e2e_pass "the story won with 255 points"
