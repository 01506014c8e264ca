#!/usr/bin/env bash
# Runs the fuzz targets long: each for SECONDS (or, with RUNS set, for that many inputs) over a
# working corpus in build-fuzz/long/NAME that starts from the committed one and grows from run to
# run. Prints, per target, the inputs tried, the time taken, the corpus size and what crashed
# (kept as build-fuzz/long/NAME-crash-*). Builds build-fuzz with clang first.
# Usage: bench/fuzz_long.sh [SECONDS] [TARGET...]     e.g. RUNS=10000000 bench/fuzz_long.sh 0 ppf_reader
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMASKEDIT_FUZZ=ON \
  -DMASKEDIT_BENCHMARKS=OFF >/dev/null || exit 1
cmake --build build-fuzz -j2 --target fuzz_targets >/dev/null || exit 1

targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
status=0
for name in "${targets[@]}"; do
  work="build-fuzz/long/$name"
  mkdir -p "$work"
  limit=(-max_total_time="$seconds")
  [[ -n "${RUNS:-}" ]] && limit=(-runs="$RUNS")
  log="build-fuzz/long/$name.log"
  start=$SECONDS
  "build-fuzz/tests/fuzz/fuzz_$name" "${limit[@]}" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/long/$name-" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1
  result=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  crashes="$(find build-fuzz/long -maxdepth 1 -name "$name-*" | wc -l)"
  printf '%-16s runs %-10s seconds %-6s corpus %-6s crashes %s (exit %s, log %s)\n' "$name" \
    "${runs:-?}" $((SECONDS - start)) "$(find "$work" -type f | wc -l)" "$crashes" "$result" "$log"
  ((result == 0)) || status=1
done
exit $status
