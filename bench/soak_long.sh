#!/usr/bin/env bash
# The random-input soak for an hour of virtual time (or MINUTES), in the sanitizer build: seeds
# from FIRST_SEED on, 30 s scripts, every failure printed with its seed and a reduced script.
# Usage: bench/soak_long.sh [MINUTES] [FIRST_SEED]
set -uo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-60}"
first_seed="${2:-1000}"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMASKEDIT_SANITIZE=ON \
  -DMASKEDIT_BENCHMARKS=OFF >/dev/null || exit 1
cmake --build build-sanitize -j2 --target maskedit_soak maskedit-replay >/dev/null || exit 1
exec build-sanitize/tests/maskedit_soak --dir build-sanitize/soak-long --first-seed "$first_seed" \
  --script-ms 30000 --total-ms $((minutes * 60000))
