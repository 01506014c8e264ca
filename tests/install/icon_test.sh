# The installed icons are what packaging/icon.txt gives today through the installed replay: a
# change to the editor's drawing or to the script that left an icon behind shows here.
# usage: icon_test.sh BUILD_DIR TEST_DIR MAKE_ICON SOURCE_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
make_icon=$3
source_dir=$4

maskedit-replay "$source_dir/packaging/icon.txt" >replay.log || fail "the icon script exits $?"
for size in 64 128; do
  installed=$prefix/share/icons/hicolor/${size}x$size/apps/maskedit.png
  [[ $(file -b "$installed") == "PNG image data, $size x $size, "* ]] ||
    fail "the $size px icon is $(file -b "$installed")"
  "$make_icon" icon.png "$size" "maskedit-$size.png" || fail "make_icon $size exits $?"
  cmp -s "maskedit-$size.png" "$installed" || fail "the $size px icon is not what icon.txt gives"
done
finish
