#!/usr/bin/env bash
# Files per second of `ppftool info` and `ppftool render` over 1000 files of the largest mask
# (300 by 200 cells of 2 by 2, every cell used), on one thread and on all cores.
#   bench/ppftool_files.sh [build/ppftool] [FILES]
set -euo pipefail
tool=$(realpath "${1:-build/ppftool}")
files=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Objects 1 to 255 in vertical bands, so that every cell is used and info has 255 objects to find.
awk 'BEGIN { for (r = 0; r < 200; ++r) { line = ""; for (c = 0; c < 300; ++c)
  line = line (c ? "," : "") (c % 255 + 1); print line } }' >cells.csv
"$tool" new --size 600 400 --raster 2 2 --from-csv cells.csv -o largest.ppf >/dev/null
mkdir masks
for i in $(seq 1 "$files"); do cp largest.ppf "masks/m$i.ppf"; done

# Seconds of wall time for one run of the tool.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$tool" "$@" >/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

cores=$(nproc)
printf '%-8s %-7s %8s %12s\n' command threads seconds files/s
for command in info render; do
  for jobs in 1 "$cores"; do
    extra=()
    [[ $command == render ]] && extra=(-o "out$jobs")
    s=$(seconds "$command" --jobs "$jobs" "${extra[@]}" masks/*.ppf)
    printf '%-8s %-7s %8.2f %12.0f\n' "$command" "$jobs" "$s" "$(awk -v f="$files" -v s="$s" 'BEGIN { print f / s }')"
  done
done
