#!/bin/bash
# Every way out of the terminal console gives the terminal back in cooked
# mode with echo and the shell's screen as it was: a normal end (whose last
# screen lines stay visible), Ctrl+C (exit 255, at once also when typed
# during a delay), the run-time error report, SIGTERM, SIGHUP, SIGQUIT, a crash, the
# terminal going away, and standard input that is not a terminal.
source "$(dirname "$0")/../lib.sh"
demo=$(e2e_binary tools/console_demo/console_demo)
shell_line="e2e: shell before the program"

# ends WHAT CODE: the demo ended with CODE, the terminal is restored and the
# pane shows the shell's screen again (the alternate screen was left).
ends()
{
    e2e_expect_exit "$2"
    e2e_expect_cooked
    [ "$(e2e_row 1)" = "$shell_line" ] || e2e_fail "$1: the shell's screen is not back: row 1 is \"$(e2e_row 1)\""
    e2e_log "$1 ok"
}

start_demo()
{
    e2e_start "$E2E_TMP" "$demo"
    e2e_wait_for "Key: [none yet] #0"
}

# A normal end: the farewell line written last stays on the shell's screen.
start_demo
e2e_send_text "q"
ends "q" 0
e2e_assert_not_contains "Text colours 0-15" "the shell after q"
e2e_assert_contains "  Goodbye from the console demo." "after q"
[ "$(e2e_row 2)" = "  Goodbye from the console demo." ] || e2e_fail "farewell is not the line after the shell's: $(e2e_row 2)"

# Ctrl+C: "^C", a line end, exit code 255; the keys typed before it go.
start_demo
e2e_send_text "ax"
e2e_wait_for "Key: [120] #2"
e2e_send_keys C-c
ends "Ctrl+C" 255
# What the program left on its screen stays, with ^C after the cursor.
e2e_assert_contains "Key: [120] #2^C" "after Ctrl+C"

# Ctrl+C typed during a delay ends the program at once, long before the
# delay runs out, and the keys typed before the Ctrl+C never arrive.
start_demo
e2e_send_text "d"
e2e_wait_for "Waiting 1.5 s..."
e2e_send_text "xyz"
sent=$(date +%s%N)
e2e_send_keys C-c
e2e_wait_exit
took=$((($(date +%s%N) - sent) / 1000000))
[ "$took" -lt 800 ] || e2e_fail "Ctrl+C during a 1.5 s delay took $took ms to end the program"
ends "Ctrl+C during a delay" 255
e2e_assert_contains "Key: [100] #1" "after Ctrl+C during a delay"
e2e_assert_contains "Waiting 1.5 s...^C" "after Ctrl+C during a delay"


# The run-time error report, with the error's number as exit code.
start_demo
e2e_send_text "e"
ends "runtime error" 2
e2e_assert_contains "Runtime error 2: lokace1.tex" "after the run-time error"

# Signals: the terminal back, then the signal's own end.
for sig in TERM:143 HUP:129 QUIT:131; do
    start_demo
    e2e_signal "${sig%%:*}"
    ends "SIG${sig%%:*}" "${sig##*:}"
done

# A crash (SIGSEGV) still gives the terminal back.
start_demo
e2e_send_text "z"
ends "crash" 139

# The terminal goes away: the program ends instead of spinning.
start_demo
pid=$(e2e_pane_pid)
e2e_stop
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    e2e_fail "the demo kept running after its terminal went away"
fi
e2e_log "hang-up ok"

# Standard input that is not a terminal: a clear message and exit code 1.
set +e
message=$("$demo" </dev/null 2>&1 >/dev/null)
code=$?
set -e
e2e_assert_eq 1 "$code" "exit code without a terminal"
e2e_assert_eq "qxb: standard input is not a terminal" "$message" "message without a terminal"
e2e_pass
