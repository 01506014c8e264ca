#!/usr/bin/env bash
# maskedit --record FILE writes over an earlier recording or an empty file, but refuses any other
# file (a mask given by mistake, a script written by hand) with exit code 2 and leaves it as it
# was, unless --force is given. A mask opened at start-up is named in the recording with its
# checksum, which the replay accepts for that file beside the recording and for no other. The
# editor runs without a display here: it writes the recording's first lines and ends at once.
# Usage: record_file_test.sh PATH_TO_MASKEDIT OUTPUT_DIR PATH_TO_MASKEDIT_REPLAY
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
out="$2/record_file"
replay=$3
rm -rf "$out"
mkdir -p "$out/masks" "$out/report"
cd "$out" || fail "no directory for the test"
header="# maskedit recording: play it with maskedit-replay"

# record NAME ARGS...: runs the editor without a display; its exit code in STATUS.
record() {
  local name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "$binary" "$@" \
    >"$name.stdout" 2>"$name.stderr"
  STATUS=$?
}

printf 'PPF*\000\036\000\024\012\012\000\003\000\002\001\001\000\000\002\002' >masks/small.ppf
cp masks/small.ppf kept.ppf
printf '# my script\nwait 100\nkey q\n' >notes.txt
cp notes.txt notes.kept

# Not recordings: refused and left as they were.
record refuse_mask --record kept.ppf
((STATUS == 2)) || fail "a mask as --record FILE: exit code $STATUS"
grep -qx "maskedit: kept.ppf is not a recording; give --force to replace it" refuse_mask.stderr ||
  fail "no refusal for the mask: $(cat refuse_mask.stderr)"
cmp -s kept.ppf masks/small.ppf || fail "the refused mask was changed"
record refuse_notes --record notes.txt
((STATUS == 2)) || fail "a hand-written script as --record FILE: exit code $STATUS"
cmp -s notes.txt notes.kept || fail "the refused script was changed"

# An earlier recording, an empty file, a new file and a forced mask are written (exit code 1:
# no graphics driver, after the recording's first lines).
printf '%s\nrecorded\nwait 5\nkey q\n' "$header" >earlier.txt
: >empty.txt
for run in "earlier earlier.txt" "empty empty.txt" "new new.txt" "forced kept.ppf --force"; do
  read -r name file force <<<"$run"
  record "$name" --record "$file" ${force:+"$force"}
  ((STATUS == 1)) || fail "$name: exit code $STATUS: $(cat "$name.stderr")"
  [[ "$(head -n 1 "$file")" == "$header" ]] || fail "$file was not written as a recording"
done
! grep -q "key q" earlier.txt || fail "the earlier recording was kept, not replaced"
record force_alone --force masks/small.ppf
((STATUS == 2)) || fail "--force without --record: exit code $STATUS"

# A mask opened at start-up is named by its file name, with the checksum of its bytes.
record with_mask --record report/problem.txt masks/small.ppf
grep -Eqx "mask small.ppf [0-9a-f]{8}" report/problem.txt ||
  fail "no mask line in the recording: $(cat report/problem.txt)"
mkdir -p run
(cd run && "$replay" ../report/problem.txt >missing.stdout 2>missing.stderr)
status=$?
((status == 2)) || fail "replayed without its mask: exit code $status"
cp masks/small.ppf report/
(cd run && "$replay" ../report/problem.txt >beside.stdout 2>beside.stderr)
status=$?
((status == 3)) || fail "replay with the mask beside it: exit code $status: $(cat run/beside.stderr)"
printf '\003' >>report/small.ppf
(cd run && "$replay" ../report/problem.txt >changed.stdout 2>changed.stderr)
status=$?
((status == 2)) || fail "replayed with a changed mask: exit code $status"
grep -q "is not the mask the recording started with" run/changed.stderr ||
  fail "no reason for the refusal: $(cat run/changed.stderr)"
echo "PASS"
