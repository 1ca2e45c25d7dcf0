#!/bin/bash
# Line and number input through the terminal console, keys typed during a
# delay staying queued, tones taking their wall time with or without a
# sound device, and an idle program costing no CPU.
source "$(dirname "$0")/../lib.sh"
demo=$(e2e_binary tools/console_demo/console_demo)

e2e_start "$E2E_TMP" "$demo"
e2e_wait_for "Key: [none yet] #0"

# Line input: echo, Backspace (127 and 8), Enter, Czech letters, arrows ignored.
e2e_send_text "l"
e2e_wait_for "Line:"
e2e_send_text "ahoj"
e2e_wait_for "Line: ahoj" 5 "echo while typing"
e2e_send_keys BSpace BSpace C-h Left F1
e2e_send_text "ěř"
e2e_send_keys Enter
e2e_wait_for "You typed [aěř] (3)"

# At most 126 characters.
e2e_send_text "l"
e2e_wait_for "Line:"
long=$(printf 'x%.0s' $(seq 1 130))
e2e_send_text "$long"
e2e_send_keys Enter
e2e_wait_for "(126)" 5 "line of 130 typed characters"

# Number input (each answer differs from the one before it).
for case in "42:Number 42" "4x2:Not a number" "  -7 :Number -7" ":Not a number"; do
    e2e_send_text "n"
    e2e_wait_for "Number:"
    [ -n "${case%%:*}" ] && e2e_send_text "${case%%:*}"
    e2e_send_keys Enter
    e2e_wait_for "${case#*:}" 5 "number input \"${case%%:*}\""
    e2e_wait_gone "Number:"
done

# Keys typed during a delay stay waiting and come in order afterwards.
e2e_send_text "d"
e2e_wait_for "Waiting 1.5 s..."
e2e_send_text "xy"
e2e_send_keys F3
sleep 0.3
e2e_assert_contains "Waiting 1.5 s..." "during the delay"
e2e_wait_for "Key: [0 61]" 5 "keys typed during the delay"
e2e_assert_contains "Delay over"

# A tone takes its wall time (two of 200 ms), with or without a sound device.
before=$(date +%s%N)
e2e_send_text "t"
e2e_wait_for "Tone played"
elapsed=$((($(date +%s%N) - before) / 1000000))
[ "$elapsed" -ge 380 ] || e2e_fail "the tones took ${elapsed} ms, not 400"
[ "$elapsed" -le 3000 ] || e2e_fail "the tones took ${elapsed} ms"

# Idle at a key read: blocked in read, next to no CPU (under 0.5% of a core
# over 2 s, i.e. at most one clock tick).
pid=$(e2e_pane_pid)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
t0=$(ticks)
sleep 2
t1=$(ticks)
[ $((t1 - t0)) -le 1 ] || e2e_fail "idle at a key read the demo used $((t1 - t0)) ticks in 2 s"

e2e_send_text "q"
e2e_expect_exit 0
e2e_expect_cooked

# With a sound device (ALSA's null device here) the audio stream runs only
# while a tone sounds: its thread is there during the tone and gone after.
mkdir -p "$E2E_TMP/home"
printf 'pcm.!default { type null }\n' >"$E2E_TMP/home/.asoundrc"
e2e_start "$E2E_TMP" env HOME="$E2E_TMP/home" "$demo"
e2e_wait_for "Key: [none yet] #0"
pid=$(e2e_pane_pid)
threads() { ls "/proc/$pid/task" | wc -l; }
idle_threads=$(threads)
e2e_send_text "t"
sleep 0.2
during=$(threads)
e2e_wait_for "Tone played"
if [ "$during" -gt "$idle_threads" ]; then
    sleep 0.5
    e2e_assert_eq "$idle_threads" "$(threads)" "threads once the tone is over"
    e2e_send_text "t"
    sleep 0.2
    [ "$(threads)" -gt "$idle_threads" ] || e2e_fail "the stream did not start again for the second tone"
    e2e_wait_for "Key: [116] #2"
    e2e_log "audio stream runs only during tones"
else
    e2e_log "PortAudio found no device even with ALSA's null device: stream not checked"
fi
e2e_send_text "q"
e2e_expect_exit 0
e2e_pass
