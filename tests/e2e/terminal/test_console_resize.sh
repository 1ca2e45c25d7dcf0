#!/bin/bash
# A terminal smaller than 80x25 gets a one-line request to enlarge it and the
# program waits; once big enough again the play area is repainted. Keys
# typed meanwhile wait and count, none is lost to a resize however many
# come; Ctrl+C still ends the program.
source "$(dirname "$0")/../lib.sh"
demo=$(e2e_binary tools/console_demo/console_demo)
request="Please enlarge the window to at least 80x25"

e2e_start "$E2E_TMP" "$demo"
e2e_wait_for "Key: [none yet] #0"

for size in 79x25 80x24; do
    e2e_resize "${size%x*}" "${size#*x}"
    e2e_wait_for "$request (it is $size)." 5 "pane of $size"
    e2e_assert_not_contains "Czech:" "pane of $size"
done
# Narrower than the request: it wraps.
e2e_resize 40 10
e2e_wait_for "(it is 40x10)." 5 "pane of 40x10"
e2e_assert_contains "Please enlarge the window to at least 8" "pane of 40x10"
e2e_send_text "xy"
sleep 0.3
e2e_resize 80 25
e2e_wait_for "Czech: ě š č ř ž ý á í é ú ů" 5 "repaint at 80x25"
e2e_assert_not_contains "$request" "pane of 80x25"
e2e_wait_for "Key: [121] #2" 5 "keys typed while the pane was too small"
e2e_send_keys F1
e2e_wait_for "Key: [0 59] #3"

# A burst of resizes across the limit, then a key: it arrives.
for round in 1 2 3; do
    for _ in $(seq 20); do e2e_resize 79 25; e2e_resize 80 25; done
    e2e_send_text "x"
    e2e_wait_for "Key: [120] #$((3 + round))" 5 "x after 40 resizes, round $round"
done
# A storm of 200 resizes with 20 keys among them: every key counts.
for i in $(seq 20); do
    for _ in $(seq 5); do e2e_resize 79 25; e2e_resize 80 25; done
    e2e_send_text "y"
done
e2e_wait_for "Key: [121] #26" 10 "20 keys among 200 resizes"

# Larger than needed: the play area stays at the top left.
e2e_resize 100 30
e2e_send_keys F2
e2e_wait_for "Key: [0 60] #27"
e2e_assert_eq " QXB console demo: every key is shown as its PC codes; F10 or q ends" "$(e2e_row 1 | sed 's/ *$//')" "row 1 on 100x30"

# Too small, then Ctrl+C: the program ends with 255 and the terminal is back.
e2e_resize 79 25
e2e_wait_for "$request"
e2e_send_keys C-c
e2e_expect_exit 255
e2e_expect_cooked
e2e_pass
