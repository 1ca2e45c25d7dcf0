#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for
# QXB_FUZZ_SECONDS (default 60) from the committed seed corpus. Fails when a
# target finds a crash, a leak, undefined behaviour or a timeout.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${QXB_FUZZ_SECONDS:-60}
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQXB_FUZZ=ON >/dev/null
targets=(fuzz_section fuzz_load fuzz_keys fuzz_convert)
cmake --build "$build" --target "${targets[@]}" qxb_dist
work=$(mktemp -d /tmp/qxb-fuzz-run-XXXXXX)
trap 'rm -rf "$work"' EXIT
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  cp "$top/tests/fuzz/corpus/$t/"* "$work/$t/corpus/" 2>/dev/null || true
  (cd "$work/$t" && "$build/tests/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=4096 -artifact_prefix="$work/$t/artifacts/" -print_final_stats=1 "$work/$t/corpus" >"$work/$t/log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -E '^stat::number_of_executed_units' "$work/$t/log" | awk '{print $2}')
    echo "fuzz: $t ran ${runs:-?} inputs in ${seconds}s, no finding"
  else
    status=1
    echo "fuzz: $t FOUND A FAULT; its log ends:"
    tail -n 40 "$work/$t/log"
    ls "$work/$t/artifacts/" | sed 's/^/  artifact: /'
  fi
done
exit $status
