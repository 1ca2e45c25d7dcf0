#!/usr/bin/env bash
# How long a listener spends on the story route in plain text, spoken by
# espeak-ng with its Czech voice: the title row, the whole route as a
# terminal's listener hears it (the typed commands are not echoed there),
# per command, and line by line as a screen reader reads it.
#
#   scripts/speech_figures.sh [BUILD]    BUILD: a build folder (default build)
#
# Needs espeak-ng and sox (apt-get install espeak-ng sox).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
for tool in espeak-ng soxi; do
    command -v "$tool" >/dev/null || { echo "speech_figures: $tool is missing (apt-get install espeak-ng sox)" >&2; exit 1; }
done
export QXB_SOURCE_DIR=$top QXB_BUILD_DIR=$build QXB_DIST_DIR=$build/dist
source "$top/tests/e2e/lib.sh"

dir=$(e2e_game_copy cs)
e2e_plain_story_route >"$E2E_TMP/route.txt"
(cd "$dir" && ./qxb --plain <"$E2E_TMP/route.txt" >"$E2E_TMP/echoed.txt") || e2e_fail "the route did not play"
# A wait line without the answer written behind it, as on a terminal.
sed -E 's/^> .*/>/; s/^(\[[^]]*\]) .*/\1/' "$E2E_TMP/echoed.txt" >"$E2E_TMP/heard.txt"
commands=$(grep -cvE '^(#|$)' "$top/tests/fixtures/story_route.txt")

# Seconds espeak-ng takes to say file $1.
seconds()
{
    espeak-ng -v cs -w "$E2E_TMP/say.wav" -f "$1" 2>/dev/null
    soxi -D "$E2E_TMP/say.wav"
}

head -n 1 "$E2E_TMP/heard.txt" >"$E2E_TMP/title.txt"
title=$(seconds "$E2E_TMP/title.txt")
whole=$(seconds "$E2E_TMP/heard.txt")
lines=0
while IFS= read -r line; do
    [ -n "$line" ] || continue
    printf '%s\n' "$line" >"$E2E_TMP/line.txt"
    lines=$(echo "$lines + $(seconds "$E2E_TMP/line.txt")" | bc -l)
done <"$E2E_TMP/heard.txt"

printf '| figure | seconds |\n| --- | --- |\n'
printf '| the title row ("%s") | %.1f |\n' "$(cat "$E2E_TMP/title.txt")" "$title"
printf '| the whole route, spoken whole | %.0f |\n' "$whole"
printf '| per command (%d commands) | %.2f |\n' "$commands" "$(echo "$whole / $commands" | bc -l)"
printf '| the whole route, line by line | %.0f |\n' "$lines"
e2e_pass "spoken"
