#!/bin/bash
# Keys through the terminal console, as the demo echoes them: function keys,
# arrows and editing keys arrive as 0 and their PC codes under every common
# TERM, the raw sequences of other terminals too, Esc + digit gives F1-F10,
# a lone Esc is 27, Enter 13, Backspace 8 (127 or 8 from the terminal), and
# Czech letters typed in UTF-8 arrive as their code page byte.
source "$(dirname "$0")/lib.sh"
demo=$(e2e_binary tools/console_demo/console_demo)

count=0
# press WHAT CODES KEY... : press the keys, expect the demo to show CODES as
# the one new key.
press()
{
    local what="$1" codes="$2"
    shift 2
    "$@"
    count=$((count + 1))
    e2e_wait_for "Key: [$codes] #$count" 5 "$what"
}

named=(F1 "0 59" F2 "0 60" F3 "0 61" F4 "0 62" F5 "0 63" F6 "0 64" F7 "0 65" F8 "0 66"
       F9 "0 67" Left "0 75" Right "0 77" Up "0 72" Down "0 80" DC "0 83" Home "0 71"
       End "0 79" IC "0 82" PPage "0 73" NPage "0 81" Enter "13" BSpace "8" C-h "8" Tab "9")

for term in screen-256color tmux-256color xterm-256color screen linux; do
    TERM_UNDER_TEST=$term
    e2e_start "$E2E_TMP" "$demo"
    e2e_wait_for "Key: [none yet] #0"
    count=0
    for ((i = 0; i < ${#named[@]}; i += 2)); do
        press "TERM=$term ${named[i]}" "${named[i + 1]}" e2e_send_keys "${named[i]}"
    done
    # F10 ends the demo with exit code 0.
    e2e_send_keys F10
    e2e_expect_exit 0
    e2e_stop
    e2e_log "TERM=$term: named keys ok"
done

TERM_UNDER_TEST=screen-256color
e2e_start "$E2E_TMP" "$demo"
e2e_wait_for "Key: [none yet] #0"
count=0
# Sequences other terminals send: VT100 and rxvt/old xterm, the Linux console.
raw=("1b 4f 50" "0 59" "1b 4f 53" "0 62" "1b 5b 31 31 7e" "0 59" "1b 5b 31 35 7e" "0 63"
     "1b 5b 5b 41" "0 59" "1b 5b 5b 43" "0 61" "1b 5b 5b 45" "0 63" "1b 5b 32 30 7e" "0 67"
     "1b 5b 41" "0 72" "1b 4f 44" "0 75" "1b 5b 33 7e" "0 83" "7f" "8" "08" "8" "0d" "13" "0a" "13")
for ((i = 0; i < ${#raw[@]}; i += 2)); do
    # shellcheck disable=SC2086
    press "bytes ${raw[i]}" "${raw[i + 1]}" e2e_send_hex ${raw[i]}
done
e2e_log "raw sequences ok"

# Esc then a digit: F1..F10, for terminals that keep F1 or F10 to themselves.
for d in 1 2 3 4 5 6 7 8 9; do
    code=$((58 + d))
    press "Esc $d" "0 $code" e2e_send_keys Escape "$d"
done
press "lone Esc" "27" e2e_send_keys Escape
# Esc and then another key: 27, then that key.
e2e_send_keys Escape
e2e_send_text "a"
count=$((count + 2))
e2e_wait_for "Key: [97] #$count" 5
e2e_log "Esc ok"

# Czech letters in UTF-8 arrive as code page 852 bytes.
czech=("č" 159 "ě" 216 "š" 231 "ř" 253 "ž" 167 "ý" 236 "á" 160 "í" 161 "é" 130 "ú" 163 "ů" 133
       "Č" 172 "Ř" 252 "Ů" 222)
for ((i = 0; i < ${#czech[@]}; i += 2)); do
    press "typed ${czech[i]}" "${czech[i + 1]}" e2e_send_text "${czech[i]}"
done
# A character the code page lacks is dropped: only the x after it counts.
e2e_send_text "€"
press "x after a dropped character" "120" e2e_send_text "x"
e2e_log "Czech letters ok"

# Esc 0 is F10, which ends the demo with exit code 0.
e2e_send_keys Escape 0
e2e_expect_exit 0
e2e_expect_cooked
e2e_stop

# Code page 437, the universal edition's: the letters it has arrive as its
# bytes, the Czech letters it lacks as their base letters.
e2e_start "$E2E_TMP" "$demo" 437
e2e_wait_for "Key: [none yet] #0"
count=0
universal=("á" 160 "í" 161 "é" 130 "ý" 121 "ů" 117 "š" 115 "Ř" 82 "Č" 67 "Ž" 90)
for ((i = 0; i < ${#universal[@]}; i += 2)); do
    press "437: typed ${universal[i]}" "${universal[i + 1]}" e2e_send_text "${universal[i]}"
done
e2e_send_text "€"
press "437: x after a dropped character" "120" e2e_send_text "x"
e2e_send_keys F10
e2e_expect_exit 0
e2e_log "code page 437 letters ok"
e2e_pass
