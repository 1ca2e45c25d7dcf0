#!/usr/bin/env bash
# Times the opening of the game in a real terminal (tmux) against the sum of
# its own delays and tones, and fails when it takes more than 10% longer.
#
#   scripts/measure_opening.sh [DIST_DIR]     (default: build/dist; uses DIST_DIR/cs)
#
# Timed, with the player answering at once at every pause:
#   title   start of the program .. credit line complete
#   rain    key on the title .. the intro's question shown
#   pages   each key .. the next story page complete (six pages, after "j")
# The time the player takes at each pause is not counted.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
QXB_DIST_DIR=$(cd "${1:-$top/build/dist}" && pwd) || exit 2
export QXB_DIST_DIR QXB_SOURCE_DIR="$top" E2E_TIMEOUT=60
source "$top/tests/e2e/lib.sh"

# The opening's own timing, in milliseconds.
frame=$((12 * 60))                                      # expandFrame: 12 steps of 60 ms
title_chars=51 subtitle_chars=29 credit_steps=$(((39 + 1) / 2))
spec_title=$((frame + 500 + title_chars * 100 + 500 + subtitle_chars * 90 + 800 + credit_steps * 110))
spec_rain=$((300 * 30))                                 # 15 colours of 20 words, 30 ms each
spec_pages=$((6 * frame))                               # each story page opens with the frame
spec_total=$((spec_title + spec_rain + spec_pages))

now_ms() { echo $(($(date +%s%N) / 1000000)); }
full_frame="╔══════════════════════════════════════════════════════════════════════════════╗"

# Polls the pane every 10 ms until it does (or, with "!", does not) contain TEXT.
poll_for()
{
    local negate="" text
    [ "$1" = "!" ] && { negate=1; shift; }
    text="$1"
    local deadline=$((SECONDS + 60))
    while :; do
        if e2e_screen | grep -qF -- "$text"; then [ -z "$negate" ] && return 0
        else [ -n "$negate" ] && return 0; fi
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "waited 60s for ${negate:+the end of }\"$text\""
        sleep 0.01
    done
}

t0=$(now_ms)
e2e_start "$QXB_DIST_DIR/cs" ./qxb
poll_for "Zbastlila Ornavex Corporation roku 1996"
t1=$(now_ms)
e2e_send_keys Space
t2=$(now_ms)
poll_for "'Y' to yes"
t3=$(now_ms)
e2e_send_text j
pages=0
page_start=$(now_ms)
poll_for "$full_frame"
pages=$((pages + $(now_ms) - page_start))
for page in 2 3 4 5 6; do
    e2e_send_keys Space
    page_start=$(now_ms)
    poll_for ! "$full_frame"
    poll_for "$full_frame"
    pages=$((pages + $(now_ms) - page_start))
done
e2e_send_keys Space
poll_for "Points: 0 of 255"
e2e_send_keys F10
e2e_expect_exit 0 10

title=$((t1 - t0)) rain=$((t3 - t2))
total=$((title + rain + pages))
limit=$((spec_total + spec_total / 10))
printf '%-8s %8s %8s\n' part "own ms" "took ms"
printf '%-8s %8d %8d\n' title "$spec_title" "$title" rain "$spec_rain" "$rain" pages "$spec_pages" "$pages" \
    total "$spec_total" "$total"
printf 'limit (own + 10%%): %d ms\n' "$limit"
[ "$total" -le "$limit" ] || e2e_fail "the opening took $total ms, more than $limit ms"
e2e_pass "opening $total ms of $spec_total ms specified"
