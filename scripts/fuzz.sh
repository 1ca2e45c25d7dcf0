#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for
# QXB_FUZZ_SECONDS (default 60) from the committed seed corpus, all at once
# (QXB_FUZZ_RUNS instead stops each after that many inputs). Fails when a
# target finds a crash, a leak, undefined behaviour or a timeout. Prints
# each target's inputs, inputs a second and coverage.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${QXB_FUZZ_SECONDS:-60}
runs=${QXB_FUZZ_RUNS:-}
build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQXB_FUZZ=ON >/dev/null
targets=()
for source in "$top"/tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  targets+=("$name")
done
cmake --build "$build" --target "${targets[@]}" qxb_dist
work=$(mktemp -d /tmp/qxb-fuzz-run-XXXXXX)
trap 'rm -rf "$work"' EXIT
if [ -n "$runs" ]; then limit=(-runs="$runs"); else limit=(-max_total_time="$seconds"); fi
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/artifacts"
  cp "$top/tests/fuzz/corpus/$t/"* "$work/$t/corpus/" 2>/dev/null || true
  # The corpus and the artifacts by relative paths: a target must not move
  # the fuzzer out of the folder it started in.
  (cd "$work/$t" && "$build/tests/fuzz/$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
      -max_len=4096 -artifact_prefix=artifacts/ -print_final_stats=1 corpus >log 2>&1) &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    units=$(grep -E '^stat::number_of_executed_units' "$work/$t/log" | awk '{print $2}')
    speed=$(grep -E '^stat::average_exec_per_sec' "$work/$t/log" | awk '{print $2}')
    cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$work/$t/log" | tail -1)
    echo "fuzz: $t ran ${units:-?} inputs, ${speed:-?}/s, ${cov:-cov ?}, no finding"
  else
    status=1
    echo "fuzz: $t FOUND A FAULT; its log ends:"
    tail -n 40 "$work/$t/log"
    ls "$work/$t/artifacts/" | sed 's/^/  artifact: /'
    mkdir -p "$top/build-fuzz/findings/$t"
    cp "$work/$t/artifacts/"* "$top/build-fuzz/findings/$t/" 2>/dev/null || true
  fi
done
exit $status
