# Sourced by the install tests, with the build directory and the test's own directory as $1 and
# $2: installs the build under a fresh DESTDIR there, as the package installs it under /usr, and
# puts its programs first on the PATH. Nothing outside the test's directory is touched but the
# install manifest that every install leaves in the build directory.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
test_dir=$2
rm -rf "$test_dir"
mkdir -p "$test_dir"
root=$test_dir/root
prefix=$root/usr
DESTDIR=$root cmake --install "$build_dir" --prefix /usr >"$test_dir/install.log"
export PATH=$prefix/bin:$PATH
export HOME=$test_dir/home XDG_DATA_HOME=$test_dir/home/.local/share
mkdir -p "$XDG_DATA_HOME"
cd "$test_dir"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Ends the test: every failure was listed on the way.
finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
  exit 0
}

# The README's example mask, written byte by byte: the signature PPF*, size 40 x 30, rasters
# 10 x 10, 4 columns and 3 rows, then the cells row after row.
write_fixture() {
  printf 'PPF*\x00\x28\x00\x1e\x0a\x0a\x00\x04\x00\x03' >"$1"
  printf '\x01\x01\x00\x00\x00\x02\x02\x00\x00\x00\x00\x03' >>"$1"
}
