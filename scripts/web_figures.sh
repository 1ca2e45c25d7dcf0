#!/usr/bin/env bash
# Figures of the game in a web page, printed as a Markdown table, beside the
# terminal edition's opening:
#
#   scripts/web_figures.sh [SITE_DIR [NATIVE_DIST_DIR]]
#        (defaults: build-web/dist/web and build-web/native/dist; run
#         scripts/web.sh --build first)
#
# - bytes fetched to the first frame, gzip -9: what the page fetched before
#   the title's first frame (tests/web/figures.py names the files), the
#   game of one edition (js, wasm, data) and the page's own
# - navigation to the title's first frame, headless Chromium on 127.0.0.1,
#   the browser's cache off, median of 5 (tests/web/figures.py)
# - main-thread busy time, the renderer's and the GPU process's CPU, and the
#   renderer's PSS, idle at the prompt for IDLE_SECONDS (default 10)
# - the opening's wall time against its own delays and tones, in the page
#   and (scripts/measure_opening.sh) in the terminal
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
site=$(cd "${1:-$top/build-web/dist/web}" && pwd)
native=$(cd "${2:-$top/build-web/native/dist}" && pwd)

gz() { local sum=0 f; for f in "$@"; do sum=$((sum + $(gzip -9c "$site/$f" | wc -c))); done; echo "$sum"; }
raw() { local sum=0 f; for f in "$@"; do sum=$((sum + $(wc -c <"$site/$f"))); done; echo "$sum"; }
kb() { awk -v b="$1" 'BEGIN { printf "%.1f kB", b / 1000 }'; }

declare -A f
while IFS=$'\t' read -r name value rest; do
  f[$name]="$value"
  f[${name}_rest]="${rest:-}"
done < <(/usr/bin/python3 "$top/tests/web/figures.py" "$site")

# What the page fetched to its first frame: the game of one edition (its
# qxb-cs.* files) and the page's own.
game_files=()
page_files=()
for name in ${f[fetched]}; do
  case "$name" in
    qxb-*) game_files+=("$name") ;;
    *) page_files+=("$name") ;;
  esac
done
game=$(gz "${game_files[@]}")
page=$(gz "${page_files[@]}")

# The opening's own time and the terminal's, from the terminal measure.
terminal=$(bash "$top/scripts/measure_opening.sh" "$native" 2>&1 || true)
own_total=$(awk '$1 == "total" { print $2 }' <<<"$terminal")
own() { awk -v p="$1" '$1 == p { print $2 }' <<<"$terminal"; }
term_total=$(awk '$1 == "total" { print $3 }' <<<"$terminal")
page_total=$((f[opening_title_ms] + f[opening_rain_ms] + f[opening_pages_ms]))
pct() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f %%", 100 * (a - b) / b }'; }

echo "| figure | QXB in the page | target |"
echo "| --- | --- | --- |"
echo "| fetched to the first frame, gzip -9: the game of one edition (wasm + js + its six data files, Czech) and the page (${page_files[*]}) | $(kb $((game + page))): game $(kb "$game") ($(kb "$(raw "${game_files[@]}")") unpacked: ${game_files[*]}), page $(kb "$page") | ≤ 130 kB |"
echo "| navigation to the title's first frame, 127.0.0.1, cache off, median of 5 | ${f[first_frame_ms]} ms (${f[first_frame_ms_rest]} ms) | ≤ 150 ms |"
echo "| main thread busy, idle at the prompt for ${IDLE_SECONDS:-10} s (the cursor blinks) | ${f[idle_busy_percent]} % (${f[idle_busy_percent_rest]}) | < 0.3 % |"
echo "| main thread busy, idle for ${IDLE_SECONDS:-10} s on a screen where nothing blinks (the title's end) | ${f[still_busy_percent]} % (${f[still_busy_percent_rest]}) | |"
echo "| renderer processes' CPU (all of the headless browser's), idle at the prompt (the cursor blinks) | ${f[renderer_cpu_percent]} % + GPU ${f[gpu_cpu_percent]} % | < 3 % |"
echo "| the page's renderer PSS (all renderers together) | ${f[renderer_pss_mb_rest]} MB (${f[renderer_pss_mb]} MB) | ≤ 40 MB |"
echo "| the opening (title, rain, six story pages) against its own delays and tones | $page_total ms / $own_total ms ($(pct "$page_total" "$own_total")): title ${f[opening_title_ms]} / $(own title), rain ${f[opening_rain_ms]} / $(own rain), pages ${f[opening_pages_ms]} / $(own pages) | within 10 %; the terminal: $term_total ms ($(pct "$term_total" "$own_total")) |"
