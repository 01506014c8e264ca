# cpack -G DEB builds a package of the installed tree under /usr with its library dependencies
# and the stroked fonts' package, and lintian finds no error and no warning in it.
# usage: debian_package_test.sh BUILD_DIR TEST_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"

cpack -G DEB -B "$test_dir/package" --config "$build_dir/CPackConfig.cmake" >cpack.log 2>&1 ||
  fail "cpack exits $?: $(tail -n 5 cpack.log)"
deb=$(echo "$test_dir"/package/maskedit_*.deb)
[[ -f $deb ]] || { fail "no package in $test_dir/package"; finish; }

packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
expected=$(LC_ALL=C sort "$here/installed_files.txt")
[[ $packaged == "$expected" ]] ||
  fail "the package's files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$packaged"))"

depends=$(dpkg-deb -f "$deb" Depends)
for dependency in hershey-fonts-data libc6 libpng16-16 libsdl2-2.0-0 libstdc++6; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done

lintian --fail-on error,warning "$deb" >lintian.log 2>&1 ||
  fail "lintian reports:"$'\n'"$(cat lintian.log)"
finish
