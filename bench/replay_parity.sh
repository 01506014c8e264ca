#!/usr/bin/env bash
# Before and after a refactor: runs every committed replay script and COUNT seeded random soak
# scripts through two maskedit-replay binaries and compares what each run gave, byte for byte:
# the exit code, both console streams and every file it wrote (shots, dumps, saved masks, and
# anything under its home directory). Every run starts in a fresh directory holding the same
# masks, at the same path, with the same environment, so the two sides can differ only by the
# binaries. Prints the first difference of each script that differs and a summary line; exits 0
# only when every script gave identical results, 1 when one differed, 2 on a bad command line.
# usage: bench/replay_parity.sh OLD_REPLAY NEW_REPLAY [COUNT]
#   SOAK=PATH          the soak program that writes the random scripts (build/tests/maskedit_soak)
#   SHOT_COLOURS=PATH  reads shots, to tell the first differing pixel (build/tests/shot_colours)
#   WORK=DIR           keeps every run there (else a temporary directory keeps those that differ)
#   FIRST_SEED=N       the first random script's seed (1)
#   SCRIPT_MS=MS       the virtual length of a random script (30000)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if (($# < 2 || $# > 3)) || [[ ! -x $1 || ! -x $2 || ! ${3:-0} =~ ^[0-9]+$ ]]; then
  echo "usage: bench/replay_parity.sh OLD_REPLAY NEW_REPLAY [COUNT]" >&2
  exit 2
fi
old_replay=$(realpath "$1")
new_replay=$(realpath "$2")
count=${3:-300}
soak=${SOAK:-$root/build/tests/maskedit_soak}
shot_colours=${SHOT_COLOURS:-$root/build/tests/shot_colours}
first_seed=${FIRST_SEED:-1}
script_ms=${SCRIPT_MS:-30000}
if [[ -n ${WORK:-} ]]; then
  work=$(realpath -m "$WORK")
  rm -rf "$work"
  mkdir -p "$work"
else
  work=$(mktemp -d)
fi
# The masks every run finds in its directory, for its Load to open and its list to show.
fixtures=$root/tests/fuzz/corpus/ppf_reader
# Committed text files that are not replay scripts, and the start-up mask a script is run with.
not_scripts=" tests/install/installed_files.txt tests/window/lsan_suppressions.txt "
declare -A start_up_mask=([tests/install/true_view_notice.txt]=start_up_with_cells.ppf)
run_time_limit_s=120

# The script as it is run: every script shoots and dumps at its end, a random one also shoots at
# every fourth of its dumps. A wait beyond ten seconds is cut to ten, so that a parser input that
# waits 49 days of virtual time in an open window ends.
prepare() {
  awk -v shot_every="$2" '
    $1 == "wait" && NF == 2 && $2 ~ /^[0-9]+$/ && $2 + 0 > 10000 { $0 = "wait 10000" }
    { print }
    shot_every > 0 && $1 == "dump" && ++dumps % shot_every == 0 { print "shot shot-" dumps ".png" }
    END { print "shot end.png"; print "dump end.txt" }' "$1"
}

# Runs one script through one replay in $work/box and keeps the box as $work/SIDE/NAME.
run_side() {
  local side=$1 replay=$2 name=$3 script=$4 mask=$5
  local box=$work/box
  rm -rf "$box"
  mkdir -p "$box/run" "$box/home" "$work/$side"
  cp "$script" "$box/script.txt"
  cp "$fixtures"/*.ppf "$box/run/"
  (
    cd "$box/run" || exit 1
    env -i PATH="$PATH" LC_ALL=C TZ=UTC HOME="$box/home" XDG_CONFIG_HOME="$box/home/config" \
      XDG_DATA_HOME="$box/home/data" XDG_STATE_HOME="$box/home/state" \
      XDG_CACHE_HOME="$box/home/cache" XDG_RUNTIME_DIR="$box/home/runtime" \
      timeout "$run_time_limit_s" "$replay" ../script.txt ${mask:+"$mask"} >../stdout 2>../stderr
    echo $? >../exit
  )
  mv "$box" "$work/$side/$name"
}

# Where two shots differ, by pixel when shot_colours reads them both, else by byte.
shot_difference() {
  if [[ -x $shot_colours ]] && "$shot_colours" "$1" >/dev/null 2>&1 &&
    "$shot_colours" "$2" >/dev/null 2>&1; then
    paste -d ' ' <("$shot_colours" "$1") <("$shot_colours" "$2") | awk -v width=640 '
      $1 != $2 {
        x = (NR - 1) % width; y = int((NR - 1) / width)
        if (n++ == 0) { first = "(" x ", " y "): " $1 " before, " $2 " after"; x1 = x2 = x; y1 = y2 = y }
        if (x < x1) x1 = x; if (x > x2) x2 = x; if (y > y2) y2 = y
      }
      END {
        if (n == 0) print "the same pixels in other bytes"
        else print n " pixels differ within (" x1 ", " y1 ")-(" x2 ", " y2 "), the first at " first
      }'
  else
    cmp "$1" "$2" 2>&1 | sed 's/^.*differ: //'
  fi
}

# The first difference between the two runs of NAME, or nothing when they are identical.
first_difference() {
  local old=$work/old/$1 new=$work/new/$1
  if ! cmp -s "$old/exit" "$new/exit"; then
    echo "exit code $(<"$old/exit") before, $(<"$new/exit") after"
    return
  fi
  local listed
  listed=$(diff <(cd "$old" && find . -mindepth 1 -printf '%y %P\n' | LC_ALL=C sort) \
    <(cd "$new" && find . -mindepth 1 -printf '%y %P\n' | LC_ALL=C sort))
  if [[ -n $listed ]]; then
    echo "the written files differ (< before, > after):"
    grep '^[<>]' <<<"$listed" | head -5
    return
  fi
  local file
  # The console streams first, then the written files in name order.
  while IFS= read -r file; do
    cmp -s "$old/$file" "$new/$file" && continue
    case $file in
      *.png) echo "$file: $(shot_difference "$old/$file" "$new/$file")" ;;
      *.ppf) echo "$file: $(cmp "$old/$file" "$new/$file" 2>&1 | sed 's/^.*differ: //')" ;;
      *)
        echo "$file differs (< before, > after):"
        diff "$old/$file" "$new/$file" | grep '^[<>]' | head -4
        ;;
    esac
    return
  done < <(printf '%s\n' stdout stderr && cd "$old" && find run home -type f | LC_ALL=C sort)
}

total=0
identical=0
# Runs SCRIPT through both replays, with MASK as the start-up mask if given and a shot added at
# every SHOT_EVERY-th dump if given, and compares the runs.
compare() {
  local name=$1 script=$2 mask=${3:-}
  local shot_every=${4:-0}
  prepare "$script" "$shot_every" >"$work/scripts/$name.txt"
  run_side old "$old_replay" "$name" "$work/scripts/$name.txt" "$mask"
  run_side new "$new_replay" "$name" "$work/scripts/$name.txt" "$mask"
  total=$((total + 1))
  local difference
  difference=$(first_difference "$name")
  if [[ -z $difference ]]; then
    identical=$((identical + 1))
    # A run dumps its whole grid up to 30 times: without WORK only the runs that differ stay.
    [[ -n ${WORK:-} ]] || rm -rf "${work:?}/old/$name" "$work/new/$name"
  else
    echo "$name: $difference"
  fi
}

mkdir -p "$work/scripts"
cd "$root" || exit 1
# Every committed text file is a script unless said otherwise; the web tests' npm packages, which
# the set-up installs, bring text files of their own.
while IFS= read -r script; do
  [[ $not_scripts == *" $script "* ]] && continue
  name=${script%.txt}
  compare "${name//\//_}" "$root/$script" "${start_up_mask[$script]:-}"
done < <(find docs packaging tests -name node_modules -prune -o -name '*.txt' ! -name CMakeLists.txt \
  -print | LC_ALL=C sort)

if ((count > 0)); then
  "$soak" --write-scripts "$work/generated" --first-seed "$first_seed" --seeds "$count" \
    --script-ms "$script_ms" || exit 1
  for ((seed = first_seed; seed < first_seed + count; ++seed)); do
    compare "seed-$seed" "$work/generated/seed-$seed.txt" "" 4
  done
fi

echo "$total scripts, $identical identical, $((total - identical)) differ"
if ((identical == total)); then
  [[ -n ${WORK:-} ]] || rm -rf "$work"
  exit 0
fi
echo "both sides' runs are kept in $work (old/NAME and new/NAME)"
exit 1
