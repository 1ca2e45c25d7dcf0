#!/bin/bash
# Keys through the terminal console, as the demo echoes them: function keys,
# arrows and editing keys arrive as 0 and their PC codes under every common
# TERM, with Shift, Ctrl and Alt too, the raw sequences of other terminals
# as well, Esc + digit gives F1-F10, Alt+letter is one key, a lone Esc is 27
# at once, Enter 13, Backspace 8 (127 or 8 from the terminal), Czech letters
# typed in UTF-8 arrive as their code page byte, and a key the PC has no
# code for is still one key (0 255).
source "$(dirname "$0")/../lib.sh"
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
       End "0 79" IC "0 82" PPage "0 73" NPage "0 81" Enter "13" BSpace "8" C-h "8" Tab "9"
       F11 "0 133" F12 "0 134" BTab "0 15" S-F1 "0 84" S-F10 "0 93" C-F1 "0 94" C-F5 "0 98"
       M-F1 "0 104" M-F10 "0 113" S-F11 "0 135" C-F12 "0 138" M-F12 "0 140" S-Up "0 72" S-Left "0 75"
       C-Left "0 115" C-Right "0 116" C-Up "0 141" C-Down "0 145" C-Home "0 119" C-End "0 117"
       C-PPage "0 132" C-NPage "0 118" C-DC "0 147" C-IC "0 146" M-Up "0 152" M-Down "0 160"
       M-Left "0 155" M-Right "0 157" M-Home "0 151" M-End "0 159" M-PPage "0 153" M-NPage "0 161"
       M-DC "0 163" C-S-Left "0 115" M-x "0 45" M-a "0 30" M-X "0 45" M-Enter "0 28" M-BSpace "0 14"
       M-Tab "0 165" M-- "0 130" M-/ "0 53" C-M-x "0 45" M-1 "0 59")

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
# Sequences other terminals send: VT100 and rxvt/old xterm, the Linux console
# (whose Shift+F3 is its F13), rxvt's Ctrl (^), Shift ($) and Alt (Esc first),
# the old modifier form of SS3, and a sequence no key table knows.
raw=("1b 4f 50" "0 59" "1b 4f 53" "0 62" "1b 5b 31 31 7e" "0 59" "1b 5b 31 35 7e" "0 63"
     "1b 5b 5b 41" "0 59" "1b 5b 5b 43" "0 61" "1b 5b 5b 45" "0 63" "1b 5b 32 30 7e" "0 67"
     "1b 5b 41" "0 72" "1b 4f 44" "0 75" "1b 5b 33 7e" "0 83" "7f" "8" "08" "8" "0d" "13" "0a" "13"
     "1b 5b 32 35 7e" "0 86" "1b 5b 31 31 5e" "0 94" "1b 5b 33 24" "0 83" "1b 4f 64" "0 115"
     "1b 1b 5b 41" "0 152" "1b 4f 32 50" "0 84" "1b 5b 39 39 7e" "0 255" "1b 5b 31 3b 35 58" "0 255")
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
# A lone Esc counts within the escape timing, not after the Esc-digit
# window; a letter after it is a key of its own.
e2e_send_keys Escape
start=$(date +%s%N)
count=$((count + 1))
e2e_wait_for "Key: [27] #$count" 5
took=$((($(date +%s%N) - start) / 1000000))
[ "$took" -lt 350 ] || e2e_fail "a lone Esc took $took ms to count"
press "a after a lone Esc" "97" e2e_send_text "a"
# A digit typed after a lone Esc, within the window, is still its F-key.
e2e_send_keys Escape
count=$((count + 1))
e2e_wait_for "Key: [27] #$count" 5
press "Esc, then 3 typed after it" "0 61" e2e_send_text "3"
e2e_log "Esc ok"

# Czech letters in UTF-8 arrive as code page 852 bytes.
czech=("č" 159 "ě" 216 "š" 231 "ř" 253 "ž" 167 "ý" 236 "á" 160 "í" 161 "é" 130 "ú" 163 "ů" 133
       "Č" 172 "Ř" 252 "Ů" 222)
for ((i = 0; i < ${#czech[@]}; i += 2)); do
    press "typed ${czech[i]}" "${czech[i + 1]}" e2e_send_text "${czech[i]}"
done
# A character the code page lacks is one key the PC has no code for.
press "typed €" "0 255" e2e_send_text "€"
press "x after €" "120" e2e_send_text "x"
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
press "437: typed €" "0 255" e2e_send_text "€"
press "437: x after €" "120" e2e_send_text "x"
e2e_send_keys F10
e2e_expect_exit 0
e2e_log "code page 437 letters ok"
e2e_pass
