#!/usr/bin/env bash
# The whole story typed as a player types it, in the Czech edition in a real
# terminal: from the title to the victory screen with all 255 points. Each
# step is "command|key presses its answers wait for|points it wins"; after a
# step that wins points the header must show the new score before the next
# command is typed (the entry events' points show a screen later).
source "$(dirname "$0")/lib.sh"

DIST="$QXB_DIST_DIR/cs"
[ -x "$DIST/qxb" ] || e2e_fail "program not built: $DIST/qxb"

route=(
    # The street: the money, the fanta paid for, the gate, the PE teacher.
    "v|0|0"
    "s|0|0"
    "v|0|0"
    "Vezmi PENIZE|1|5"
    "j|0|0"
    "j|0|0"
    "seber fanta|1|5"
    "zaplat|1|10"
    "s|0|0"
    "s|0|0"
    "s|0|0"
    "v|0|0"
    "v|0|0"
    "s|0|0"
    "vylom zamek|1|10"
    "z|0|0"
    "dej fantu|1|20"
    # The ground floor: ticket, queue, key, axe, the language teacher.
    "s|0|0"
    "seber stravenku|1|5"
    "j|0|0"
    "z|0|0"
    "s|0|0"
    "cekej|1|5"
    "predbihej frontu|1|10"
    "prozkoumej jidlo|1|2"
    "seber klic|1|3"
    "z|0|0"
    "z|0|0"
    "seber sekeru|1|5"
    "v|0|0"
    "j|0|0"
    "pouzij sekeru|1|25"
    "seber hlavu|1|5"
    "s|0|0"
    "v|0|0"
    "j|0|0"
    "j|0|0"
    "j|0|0"
    "j|0|0"
    "j|0|0"
    "ukaz hlavu|1|10"
    "s|0|0"
    "z|0|0"
    "precti nastenku|1|3"
    "v|0|0"
    "v|0|0"
    "j|0|0"
    "ano|1|5"
    "s|0|0"
    "s|0|0"
    "seber walkman|1|5"
    "j|0|0"
    "v|0|0"
    "s|0|0"
    "precti papir|1|2"
    "j|0|0"
    "v|0|0"
    "v|0|0"
    # The first floor: the biology lesson with the walkman on, the rope.
    "n|0|0"
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "s|0|0"
    "pouzij walkman|1|5"
    "s|1|0"
    "z|2|15|shown later"   # Biologie: the stroke's points show on the next screen
    "seber klic|1|5"
    "v|0|0"
    "s|0|0"
    "presekni lano|1|15"
    "j|0|0"
    "j|0|0"
    "j|0|0"
    "v|0|0"
    "v|0|0"
    "v|0|0"
    "v|0|0"
    "d|0|0"
    # The cellar: the grenade.
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "s|0|0"
    "s|0|0"
    "d|0|0"
    "s|0|0"
    "seber granat|1|5"
    "j|0|0"
    "n|0|0"
    "j|0|0"
    "j|0|0"
    "v|0|0"
    "v|0|0"
    "v|0|0"
    "v|0|0"
    "n|0|0"
    "n|0|0"
    # The second floor: physics, then chemistry.
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "s|0|0"
    "s|0|0"
    "s|0|0"
    "zaklep|1|5"
    "s|0|0"
    "hod granat|1|15"
    "seber generator|1|5"
    "j|0|0"
    "j|0|0"
    "j|0|0"
    "z|0|0"
    "pouzij generator|1|15"
    "seber francium|1|5"
    "v|0|0"
    "j|0|0"
    "v|0|0"
    "v|0|0"
    "v|0|0"
    "v|0|0"
    "d|0|0"
    "d|0|0"
    # The head's office: the Beast.
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "z|0|0"
    "s|0|0"
    "z|0|0"
    "s|0|0"
    "hod francium|1|30"
)

victory_pages=3

e2e_log "title, intro, then the story"
e2e_start "$DIST" ./qxb
e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 30
e2e_send_keys Space
e2e_wait_for "'Y' to yes" 30
e2e_send_text n
e2e_wait_for "Points: 0 of 255" 15

score=0
last=$((${#route[@]} - 1))
for i in "${!route[@]}"; do
    IFS='|' read -r command keys points later <<<"${route[$i]}"
    e2e_send_text "$command"
    e2e_send_keys Enter
    for ((k = 0; k < keys; k++)); do e2e_send_keys Space; done
    score=$((score + points))
    if [ "$i" -eq "$last" ]; then
        for ((k = 0; k < victory_pages; k++)); do e2e_send_keys Space; done
    elif [ "$points" -gt 0 ] && [ -z "$later" ]; then
        e2e_wait_for "Points: $score of 255" 30
    fi
done

e2e_wait_for "Your score is  255 points of 255 possible" 90
e2e_assert_contains "* You have won Operation Tarvosk  II *" "the victory screen"
e2e_send_keys Space
e2e_expect_exit 0 15
e2e_pass "the story won with 255 points"
