# The installed tree holds exactly the expected files, and its programs run from there: both
# executables' --version, ppftool info on a mask, and the editor headless through the replay,
# opening the mask at start-up and drawing its notice in the stroked font the package depends on.
# usage: installed_programs_test.sh BUILD_DIR TEST_DIR SHOT_COLOURS
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
shot_colours=$3

listed=$(cd "$root" && find . -type f -o -type l | LC_ALL=C sort)
expected=$(LC_ALL=C sort "$here/installed_files.txt")
[[ $listed == "$expected" ]] ||
  fail "installed files differ from installed_files.txt:"$'\n'"$(diff <(echo "$expected") <(echo "$listed"))"
for program in maskedit maskedit-replay ppftool; do
  [[ $(command -v $program) == "$prefix/bin/$program" ]] || fail "$program is not run from $prefix/bin"
done

for program in maskedit maskedit-replay; do
  version=$($program --version) || fail "$program --version exits $?"
  [[ $version == "maskedit "[0-9]*" - display mask editor"$'\n'"Copyright"* ]] ||
    fail "$program --version says: $version"
done
version=$(ppftool --version) || fail "ppftool --version exits $?"
[[ $version == "ppftool "[0-9]*$'\n'"Copyright"* ]] || fail "ppftool --version says: $version"

write_fixture Mask.ppf
info=$(ppftool info Mask.ppf) || fail "ppftool info exits $?"
expected_info="Mask.ppf
  file size  26 bytes
  size       40 x 30
  raster     10 x 10
  cells      4 columns x 3 rows
  object 1: 2 cells, columns 0..1, rows 0..0
  object 2: 2 cells, columns 1..2, rows 1..1
  object 3: 1 cell, columns 3..3, rows 2..2"
[[ $info == "$expected_info" ]] || fail "ppftool info says:"$'\n'"$info"

status=0
maskedit-replay "$here/true_view_notice.txt" Mask.ppf >replay.log || status=$?
((status == 0)) || fail "the replay exits $status"
geometry=$(grep '^geometry ' state.txt || true)
[[ $geometry == "geometry 40 30 10 10" ]] || fail "the replay's mask: $geometry"
for row in "0 1 1 0 0 0" "1 0 2 2 0 0" "2 0 0 0 3 0"; do
  grep -q "^row $row " state.txt || fail "the replay's cells lack row $row"
done
# The notice's first line, in the stroked sans-serif font, runs from x 10 to past x 600; the
# 8 by 8 font that stands in when the font files are missing ends it at x 313.
green_right=$("$shot_colours" notice.png | awk -v width=640 \
  '{ x = (NR - 1) % width; y = int((NR - 1) / width) }
   $1 == "55ff55" && y >= 180 && y < 215 && x >= 400 { n++ } END { print n + 0 }')
((green_right > 50)) || fail "the notice is not in the stroked font ($green_right pixels right of x 400)"
finish
