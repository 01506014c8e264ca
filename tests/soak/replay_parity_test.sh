# bench/replay_parity.sh tells apart what it compares: one replay run twice is identical on the
# committed scripts and on random ones, and a replay that differs only in its exit code, a console
# stream, a shot's pixels, a file's content, a missing file or a file in its home is told apart,
# with that difference named first.
# usage: replay_parity_test.sh SOURCE_DIR REPLAY SOAK SHOT_COLOURS TEST_DIR
set -uo pipefail
source_dir=$1
replay=$(realpath "$2")
export SOAK=$3 SHOT_COLOURS=$4
test_dir=$5
rm -rf "$test_dir"
mkdir -p "$test_dir"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the comparison of REPLAY with NEW on COUNT random scripts into $test_dir/NAME; sets status
# and output.
parity() {
  local name=$1 new=$2 count=$3
  output=$(WORK=$test_dir/$name bash "$source_dir/bench/replay_parity.sh" "$replay" "$new" "$count")
  status=$?
}
summary() { grep -E '^[0-9]+ scripts, ' <<<"$output"; }

parity committed "$replay" 0
((status == 0)) || fail "the committed scripts through one replay twice exit $status: $output"
[[ $(summary) =~ ^([0-9]+)\ scripts,\ ([0-9]+)\ identical,\ 0\ differ$ ]] ||
  fail "the committed scripts' summary: $(summary)"
committed=${BASH_REMATCH[1]}
# The README's screenshot, the icon, the install test's script and the parser's inputs at least.
((committed >= 7)) || fail "only $committed committed scripts were run"
# The install test's script opens its start-up mask, whose first cells are 0, 7, 14, 21 and 28.
notice_run=$test_dir/committed/new/tests_install_true_view_notice/run
[[ -f $notice_run/notice.png ]] && grep -q '^row 0 0 7 14 21 28 ' "$notice_run/state.txt" ||
  fail "the install test's script did not run with its start-up mask"

parity random "$replay" 5
((status == 0)) || fail "five random scripts through one replay twice exit $status: $output"
[[ $(summary) == "$((committed + 5)) scripts, $((committed + 5)) identical, 0 differ" ]] ||
  fail "five random scripts' summary: $(summary)"
# A random script that ran out wrote its added shots and its end dump, on both sides.
ran_out=0
for side in old new; do
  for seed in 1 2 3 4 5; do
    run=$test_dir/random/$side/seed-$seed
    [[ $(<"$run/exit") == 3 ]] || continue
    ran_out=$((ran_out + 1))
    for file in shot-4.png end.png end.txt; do
      [[ -f $run/run/$file ]] || fail "$side seed-$seed wrote no $file"
    done
  done
done
((ran_out > 0)) || fail "no random script ran out"
# A random script is run as generated, with shots after every fourth dump and a shot and a dump
# at its end; the corpus's wait of 49 days is cut to ten seconds, the others' waits stay.
diff <(grep -v '^shot shot-' "$test_dir/random/scripts/seed-1.txt") \
  <(cat "$test_dir/random/generated/seed-1.txt" && printf 'shot end.png\ndump end.txt\n') >/dev/null ||
  fail "seed-1 is not run as generated"
[[ $(grep -A1 -x 'dump dump-8.txt' "$test_dir/random/scripts/seed-1.txt") == \
  $'dump dump-8.txt\nshot shot-8.png' ]] || fail "seed-1 has no shot after its eighth dump"
diff <(grep '^wait' "$test_dir/committed/scripts/tests_fuzz_corpus_replay_script_keys_and_clicks.txt") \
  <(printf 'wait 200\nwait 10000\n') >/dev/null || fail "the corpus's long wait is not cut"
diff <(grep '^wait' "$test_dir/committed/scripts/tests_install_true_view_notice.txt") \
  <(grep '^wait' "$source_dir/tests/install/true_view_notice.txt") >/dev/null ||
  fail "the install test's waits are changed"

# A replay that differs from the real one in one thing: a script that runs the shell line BEFORE
# (which may set $script, the script the real replay is given), the real replay, and the shell
# line AFTER, in the run's directory with the exit code in $status. $random is true only in the
# run of the random script, the only one that dumps to dump-1.txt.
wrapper_case() {
  local name=$1 before=$2 after=$3 expected_summary=$4 expected_difference=$5
  local wrapper=$test_dir/$name.sh
  {
    echo '#!/usr/bin/env bash'
    echo 'script=$1 random=false'
    echo 'grep -qx "dump dump-1.txt" "$1" && random=true'
    echo "$before"
    printf '%q "$script" "${@:2}"\n' "$replay"
    echo 'status=$?'
    echo "$after"
    echo 'exit $status'
  } >"$wrapper"
  chmod +x "$wrapper"
  parity "$name" "$wrapper" 1
  ((status == 1)) || fail "$name: exit $status, not 1"
  [[ $(summary) == "$expected_summary" ]] || fail "$name: the summary is $(summary)"
  grep -qF -- "$expected_difference" <<<"$output" ||
    fail "$name: '$expected_difference' is not told:"$'\n'"$output"
}
all=$((committed + 1))
every="$all scripts, 0 identical, $all differ"
one="$all scripts, $committed identical, 1 differ"
wrapper_case exit_code '' 'status=$((status + 10))' "$every" "seed-1: exit code 3 before, 13 after"
wrapper_case stdout '' 'echo extra' "$every" "seed-1: stdout differs (< before, > after):"$'\n'"> extra"
wrapper_case stderr '' 'echo extra >&2' "$every" \
  "seed-1: stderr differs (< before, > after):"$'\n'"> extra"
wrapper_case home_file '' 'touch "$HOME/left"' "$every" \
  "seed-1: the written files differ (< before, > after):"$'\n'"> f home/left"
wrapper_case missing_file '' '! $random || rm end.txt' "$one" \
  "seed-1: the written files differ (< before, > after):"$'\n'"< f run/end.txt"
wrapper_case dump_content '' '! $random || sed -i "s/^mode .*/mode 9/" end.txt' "$one" \
  "seed-1: run/end.txt differs (< before, > after):"$'\n'"> mode 9"
# The pointer moved to the top left corner before the end shot: only the shot differs.
wrapper_case shot_pixels \
  '! $random || { script=$(mktemp) && sed "s/^shot end.png$/move 0 0\nwait 100\nshot end.png/" "$1" >"$script"; }' \
  '! $random || rm "$script"' "$one" \
  "seed-1: run/end.png: "
grep -qE "^seed-1: run/end.png: [0-9]+ pixels differ within \(0, 0\)-" <<<"$output" ||
  fail "shot_pixels: the pointer's new place is not told: $output"

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
