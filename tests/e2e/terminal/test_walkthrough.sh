#!/usr/bin/env bash
# The whole story typed as a player types it, in the Czech edition in a real
# terminal: from the title to the victory screen with all 255 points. Each
# step is a line of tests/fixtures/story_route.txt (command, key presses its
# answers wait for, points, flags), the route the unit walkthrough plays too.
source "$(dirname "$0")/../lib.sh"

e2e_walk_story cs story_route.txt
e2e_pass "the story won with 255 points"
