#!/usr/bin/env bash
# Figures of the built game as a program, printed as a Markdown table:
#
#   scripts/figures.sh [BUILD_DIR]        (default: build)
#   scripts/figures.sh build > docs/figures.md
#
# - the cost of one turn (tests/bench/turn_bench, median of 5) and of
#   readSection on the largest location file (tests/bench/read_section_bench)
# - the time from the start of the program to the first frame of the title,
#   as the bytes reach the terminal (tmux pipe-pane; median of 5 starts)
# - resident memory, CPU use and wakeups of the game idle at its prompt for
#   IDLE_SECONDS (default 10) in an 80x25 tmux pane, from /proc, and the peak
#   resident memory of the whole run from /usr/bin/time -v
# - the bytes sent to the terminal by a turn that changes nothing (an empty
#   Enter at the prompt) and by a step to another location
# - the whole story route in plain text (qxb --plain): wall time (median of
#   5 runs) and peak resident memory (/usr/bin/time -v)
# - the same idle figures for DOSBox at its prompt (Debian's dosbox, run
#   headless with SDL's dummy drivers; installed here when missing and root)
#
# Needs tmux and /usr/bin/time. Build without sanitizers for true figures:
# cmake -S . -B build -G Ninja && cmake --build build
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" 2>/dev/null && pwd) || { echo "figures: no build directory ${1:-$top/build}" >&2; exit 2; }
export QXB_BUILD_DIR="$build" QXB_DIST_DIR="$build/dist" QXB_SOURCE_DIR="$top" E2E_TIMEOUT=60
: "${IDLE_SECONDS:=10}"
game_dir="$QXB_DIST_DIR/cs"
source "$top/tests/e2e/lib.sh"

[ -x "$game_dir/qxb" ] || e2e_fail "the game is not built: $game_dir/qxb"
[ -x /usr/bin/time ] || e2e_fail "/usr/bin/time is missing (apt-get install time)"
export ASAN_OPTIONS=detect_leaks=0

# --- Reading a process from /proc --------------------------------------------

# CPU time of every thread of PID, in nanoseconds.
cpu_ns()
{
    local sum=0 ns rest
    for f in /proc/"$1"/task/*/schedstat; do
        read -r ns rest <"$f" 2>/dev/null && sum=$((sum + ns))
    done
    echo "$sum"
}

# Context switches of every thread of PID: each one a wakeup or a preemption.
switches()
{
    local sum=0 n
    for f in /proc/"$1"/task/*/status; do
        for n in $(awk '/ctxt_switches/ {print $2}' "$f" 2>/dev/null); do sum=$((sum + n)); done
    done
    echo "$sum"
}

rss_kb() { awk '/^VmRSS:/ {print $2}' /proc/"$1"/status; }

# Samples PID for SECS seconds; prints "RSS_KB CPU_PERCENT WAKEUPS_PER_S
# ANON_KB", RSS the largest of the once-a-second samples, ANON the resident
# memory that is no file's (heap, stack, data; not the libraries' code) at
# the end.
measure_idle()
{
    local pid="$1" secs="$2" rss max=0 i cpu0 cpu1 sw0 sw1 t0 t1 private
    cpu0=$(cpu_ns "$pid") sw0=$(switches "$pid") t0=$(date +%s%N)
    for ((i = 0; i < secs; i++)); do
        sleep 1
        rss=$(rss_kb "$pid") || e2e_fail "process $pid ended while idle"
        [ "$rss" -gt "$max" ] && max=$rss
    done
    cpu1=$(cpu_ns "$pid") sw1=$(switches "$pid") t1=$(date +%s%N)
    private=$(awk '/^RssAnon:/ { print $2 }' /proc/"$pid"/status 2>/dev/null)
    awk -v rss="$max" -v cpu=$((cpu1 - cpu0)) -v sw=$((sw1 - sw0)) -v ns=$((t1 - t0)) -v private="${private:-0}" \
        'BEGIN { printf "%d %.3f %.1f %d\n", rss, 100 * cpu / ns, sw / (ns / 1e9), private }'
}

# The only child process of PID.
child_of() { ps -o pid= --ppid "$1" | head -n 1 | tr -d ' '; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# "1.10704us" or "210.706ns" as "1.11 µs", "0.21 µs".
micros()
{
    awk -v t="$1" 'BEGIN {
        n = t + 0; unit = t; sub(/^[0-9.]+ */, "", unit)
        if (unit == "ns") n /= 1000; else if (unit == "ms") n *= 1000; else if (unit == "s") n *= 1e6
        printf "%.2f µs", n }'
}

mb() { awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'; }

# Waits until FILE has not grown for 500 ms (at most 10 s).
wait_quiet()
{
    local file="$1" last=-1 size quiet=0 tries=0
    while [ "$quiet" -lt 10 ] && [ "$tries" -lt 200 ]; do
        sleep 0.05
        size=$(stat -c %s "$file" 2>/dev/null || echo 0)
        if [ "$size" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
        last=$size tries=$((tries + 1))
    done
}

# Bytes the program sends to the pane in answer to the keys "$@".
bytes_for_keys()
{
    local file
    file=$(mktemp "$E2E_TMP/bytes.XXXXXX")
    e2e_tmux pipe-pane -O -t "$E2E_TARGET" "cat >> $(printf '%q' "$file")"
    sleep 0.3
    e2e_send_keys "$@"
    wait_quiet "$file"
    e2e_tmux pipe-pane -t "$E2E_TARGET"
    sleep 0.1
    stat -c %s "$file"
}

# From a fresh start to the prompt of the first turn, skipping the story.
to_the_prompt()
{
    e2e_wait_for "Zbastlila Ornavex Corporation roku 1996" 60 "title screen"
    e2e_send_keys Space
    sleep 0.5
    e2e_send_text n
    e2e_wait_for "Points: 0 of 255" 30 "first turn"
    sleep 1
}

# --- Benchmarks --------------------------------------------------------------

sanitized=$(grep -s '^QXB_SANITIZE:BOOL=' "$build/CMakeCache.txt" | cut -d= -f2)
build_type=$(grep -s '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt" | cut -d= -f2)
sanitized_note=""
[ "$sanitized" = ON ] && sanitized_note=", built WITH AddressSanitizer and UBSan (every figure inflated)"

turn_empty="not built" turn_move="not built" turn_first="not built" read_section="not built"
if [ -x "$build/tests/bench/turn_bench" ]; then
    e2e_log "turn_bench ..." >&2
    out=$("$build/tests/bench/turn_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null)
    turn_empty=$(micros "$(awk '/^EmptyCommandTurn_median/ { sub(/.*per_turn=/, ""); print $1 }' <<<"$out")")
    turn_move=$(micros "$(awk '/^MovingTurn_median/ { sub(/.*per_turn=/, ""); print $1 }' <<<"$out")")
    turn_first=$(micros "$(awk '/^FirstTurn_median/ { print $2 $3 }' <<<"$out")")
fi
if [ -x "$build/tests/bench/read_section_bench" ]; then
    e2e_log "read_section_bench ..." >&2
    out=$("$build/tests/bench/read_section_bench" 2>/dev/null)
    read_section=$(awk '/^readLastSection.*_median/ {
        label = ""; for (i = 8; i <= NF; i++) label = label " " $i
        rate = $7; sub(/bytes_per_second=/, "", rate); sub(/M\/s$/, " MB/s", rate)
        print $2 $3 "|" substr(label, 2) ", " rate }' <<<"$out")
    read_section="$(micros "${read_section%%|*}") (${read_section#*|})"
fi

# --- Start to the first frame ------------------------------------------------

# The title begins with the screen cleared in blue (the blue background
# reaches the terminal as ESC [ 44 m, or as the VGA's blue: 256-colour entry
# 19 or 0000AA); the frame's first corner follows one step of the growing
# frame (60 ms) later.
blue_pages=() first_frames=()
for run in 1 2 3 4 5; do
    e2e_log "first frame, start $run ..." >&2
    go="$E2E_TMP/go" t0file="$E2E_TMP/t0" frames="$E2E_TMP/frames.$run"
    rm -f "$go" "$t0file"
    : >"$frames"
    e2e_start "$game_dir" bash -c "while [ ! -e $(printf '%q' "$go") ]; do sleep 0.002; done; date +%s%N > $(printf '%q' "$t0file"); exec ./qxb"
    e2e_tmux pipe-pane -O -t "$E2E_TARGET" "cat >> $(printf '%q' "$frames")"
    sleep 0.3
    touch "$go"
    deadline=$((SECONDS + 20))
    until grep -qaE $'\e\\[(44|[0-9;]*48;5;19|[0-9;]*48;2;0;0;170)[;m]' "$frames"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no blue page of the title within 20 s"
        sleep 0.001
    done
    t1=$(date +%s%N)
    until grep -qaF "╔" "$frames"; do
        [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no frame of the title within 20 s"
        sleep 0.001
    done
    t2=$(date +%s%N)
    t0=$(cat "$t0file")
    blue_pages+=($(((t1 - t0) / 1000000)))
    first_frames+=($(((t2 - t0) / 1000000)))
    e2e_stop
done
blue_page="$(printf '%s\n' "${blue_pages[@]}" | median) ms (starts: ${blue_pages[*]} ms)"
first_frame="$(printf '%s\n' "${first_frames[@]}" | median) ms (starts: ${first_frames[*]} ms)"

# --- The game idle at its prompt, and the bytes of a turn --------------------

e2e_log "the game idle at its prompt for ${IDLE_SECONDS} s ..." >&2
e2e_start "$game_dir" /usr/bin/time -v -o "$E2E_TMP/time.txt" ./qxb
to_the_prompt
game_pid=$(child_of "$(e2e_pane_pid)")
[ "$(cat /proc/"$game_pid"/comm 2>/dev/null)" = "qxb" ] || e2e_fail "cannot find the game's process"
read -r game_rss game_cpu game_wakeups game_private <<<"$(measure_idle "$game_pid" "$IDLE_SECONDS")"
empty_turns=()
for run in 1 2 3; do empty_turns+=("$(bytes_for_keys Enter)"); done
empty_turn=$(printf '%s\n' "${empty_turns[@]}" | median)
step_turn=$(bytes_for_keys v Enter)
e2e_send_keys F10
e2e_wait_exit 10
game_peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$E2E_TMP/time.txt")
e2e_stop

# --- The whole story in plain text -----------------------------------------

e2e_log "the story route in plain text ..." >&2
e2e_plain_story_route >"$E2E_TMP/route.txt"
plain_runs=()
for run in 1 2 3 4 5; do
    t0=$(date +%s%N)
    (cd "$game_dir" && /usr/bin/time -v -o "$E2E_TMP/plain_time.txt" ./qxb --plain <"$E2E_TMP/route.txt" >"$E2E_TMP/plain.txt")
    t1=$(date +%s%N)
    plain_runs+=($(((t1 - t0) / 1000000)))
done
grep -q "Your score is  255 points" "$E2E_TMP/plain.txt" || e2e_fail "the story route did not win in plain text"
plain_wall="$(printf '%s\n' "${plain_runs[@]}" | median) ms (runs: ${plain_runs[*]} ms)"
plain_peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$E2E_TMP/plain_time.txt")

# --- DOSBox idle at its prompt -----------------------------------------------

dosbox_line="| DOSBox: not installed (apt-get install dosbox) | | | | |"
if ! command -v dosbox >/dev/null && [ "$(id -u)" = 0 ]; then
    e2e_log "installing dosbox ..." >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y dosbox >/dev/null 2>&1 ||
        e2e_log "apt-get install dosbox failed" >&2
fi
if command -v dosbox >/dev/null; then
    e2e_log "DOSBox idle at its prompt for ${IDLE_SECONDS} s ..." >&2
    mkdir -p "$E2E_TMP/dosbox-home"
    HOME="$E2E_TMP/dosbox-home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        dosbox >"$E2E_TMP/dosbox.log" 2>&1 &
    dosbox_pid=$!
    e2e_on_exit "kill $dosbox_pid 2>/dev/null; wait $dosbox_pid 2>/dev/null"
    sleep 3
    if kill -0 "$dosbox_pid" 2>/dev/null; then
        read -r dosbox_rss dosbox_cpu dosbox_wakeups dosbox_private <<<"$(measure_idle "$dosbox_pid" "$IDLE_SECONDS")"
        dosbox_line="| DOSBox $(dosbox -version 2>/dev/null | grep -o 'version [0-9][0-9.a-z-]*' | head -n 1 | cut -d' ' -f2) at Z:\\> (dummy video and audio) | $(mb "$dosbox_rss") | $(mb "$dosbox_private") | ${dosbox_cpu} % | ${dosbox_wakeups} |"
    else
        dosbox_line="| DOSBox: did not stay up ($(tail -n 1 "$E2E_TMP/dosbox.log")) | | | | |"
    fi
    kill "$dosbox_pid" 2>/dev/null
    wait "$dosbox_pid" 2>/dev/null
fi

# --- The table ---------------------------------------------------------------

cat <<EOF
# Figures

Measured by \`scripts/figures.sh\` on $(date -u +%Y-%m-%d), $(nproc) cores,
$(uname -sr), tmux $(tmux -V | cut -d' ' -f2), build type ${build_type:-?}${sanitized_note}.

| figure | measured | target |
| --- | --- | --- |
| one turn that changes nothing (empty command), virtual console, median | ${turn_empty} | |
| one turn that enters another location (reads its description), median | ${turn_move} | |
| a new game up to its first prompt, median | ${turn_first} | |
| readSection of the last section of the largest file, median | ${read_section} | |
| start of the program to the title's blue page on the terminal (median of 5) | ${blue_page} | |
| start of the program to the title frame's first corner (one 60 ms step later) | ${first_frame} | |
| resident memory, idle at the prompt | $(mb "$game_rss") | under 8 MB |
| of it anonymous memory (heap, stack, data; no library code) | $(mb "$game_private") | |
| peak resident memory of the whole run (/usr/bin/time -v) | $(mb "$game_peak") | |
| CPU, idle at the prompt for ${IDLE_SECONDS} s | ${game_cpu} % | under 0.1 % |
| wakeups per second, idle | ${game_wakeups} | |
| bytes sent to the terminal by a turn that changes nothing | ${empty_turn} | |
| bytes sent to the terminal by a step to another location | ${step_turn} | |
| the whole story route in plain text (\`qxb --plain\`), wall time, median of 5 | ${plain_wall} | well under 1 s |
| its peak resident memory (/usr/bin/time -v) | $(mb "$plain_peak") | |

Idle at the prompt, side by side, over the same ${IDLE_SECONDS} s:

| program | resident memory | of it anonymous | CPU | wakeups per second |
| --- | --- | --- | --- | --- |
| QXB at its \`> \` prompt in an 80x25 tmux pane | $(mb "$game_rss") | $(mb "$game_private") | ${game_cpu} % | ${game_wakeups} |
${dosbox_line}

How: the turns are Google Benchmark runs of \`tests/bench/turn_bench\` (1000
scripted turns a run on the virtual console, whose clock makes delays and
tones free; median of 5 runs) and \`tests/bench/read_section_bench\`. The
idle figures sample \`/proc/PID\`: VmRSS once a second, RssAnon, the CPU time
of every thread from \`schedstat\`, and its context switches as wakeups. The
bytes are what \`tmux pipe-pane -O\` sees leave the program; the terminal
console sends only the cells that differ from what the terminal shows, so a
turn that redraws the same screen sends nothing. DOSBox runs with
\`SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy\` at its \`Z:\\>\` prompt.
EOF
