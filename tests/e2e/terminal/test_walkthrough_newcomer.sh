#!/usr/bin/env bash
# The newcomers' routes typed in a real terminal: the Czech one (sentences
# with Czech letters, "dej fantu tělocvikáři", "zabij češtinářku" with the
# axe held, looks, an undo) and the English one (x, l, wait, get all, undo,
# g, "kill her", "put the francium in the pool"), each from the title to the
# victory screen with all 255 points.
source "$(dirname "$0")/../lib.sh"

e2e_walk_story cs story_route_newcomer.txt
e2e_stop
e2e_walk_story en story_route_newcomer_en.txt
e2e_pass "the newcomers' stories won with 255 points"
