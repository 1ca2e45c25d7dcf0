#!/bin/bash
# What a redraw costs on the wire, measured on a pseudo-terminal of 80x25:
# drawing an unchanged screen again sends at most 64 bytes; the bytes of a
# full repaint of a changed screen are measured and printed.
source "$(dirname "$0")/../lib.sh"
demo=$(e2e_binary tools/console_demo/console_demo)
probe=$(e2e_binary tools/ptyprobe/ptyprobe)
unchanged_limit=64

for term in screen-256color xterm-256color screen linux; do
    # r redraws the whole screen from scratch: the first changes the key
    # line, the second draws exactly what is shown. p and c switch to a page
    # of plain text and to a page with a new colour in every cell.
    out=$("$probe" -s 80x25 -t "$term" -q 150 measure:start send:r measure:first send:r measure:unchanged \
        send:p measure:text send:p measure:back send:c measure:colour send:q wait-exit -- "$demo") ||
        e2e_fail "TERM=$term: ptyprobe failed: $out"
    value() { printf '%s\n' "$out" | awk -v k="$1" '$1 == k {print $2}'; }
    [ "$(value exit)" = 0 ] || e2e_fail "TERM=$term: the demo ended with $(value exit)"
    unchanged=$(value unchanged)
    [ -n "$unchanged" ] || e2e_fail "TERM=$term: no measurement: $out"
    [ "$unchanged" -le "$unchanged_limit" ] ||
        e2e_fail "TERM=$term: redrawing an unchanged screen sent $unchanged bytes (at most $unchanged_limit)"
    [ "$(value first)" -gt 0 ] || e2e_fail "TERM=$term: a changed key line sent nothing"
    [ "$(value text)" -ge 1800 ] || e2e_fail "TERM=$term: a full page of text took only $(value text) bytes"
    e2e_log "TERM=$term: start $(value start) bytes, unchanged redraw $unchanged, one changed line $(value first)," \
        "full repaint: text page $(value text), back to the main page $(value back), colour page $(value colour)"
done
e2e_pass
