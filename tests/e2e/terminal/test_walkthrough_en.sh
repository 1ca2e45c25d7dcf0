#!/usr/bin/env bash
# The whole story typed in English, in the English edition in a real
# terminal: from the title to the victory screen with all 255 points, by the
# route of tests/fixtures/story_route_en.txt.
source "$(dirname "$0")/../lib.sh"

e2e_walk_story en story_route_en.txt
e2e_pass "the English story won with 255 points"
