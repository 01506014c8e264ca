#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing. As root it
# installs them itself; otherwise it prints the one command to run and stops.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-format clang-tidy
  clang libclang-rt-14-dev
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  console-setup-linux hershey-fonts-data
  xvfb xdotool
  help2man dpkg-dev lintian file desktop-file-utils shared-mime-info libglib2.0-bin xdg-utils
  bash-completion
  # prlimit, for saves that meet a file-size limit; strace, to see what a save asks the system
  util-linux strace
  # The web build and its tests in a headless browser (puppeteer-core from npm drives it)
  emscripten node-acorn chromium nodejs
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

# Some Node.js builds bring their own npm in place of Debian's package.
command -v npm >/dev/null || missing+=(npm)

if ((${#missing[@]} > 0)); then
  if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

# The web tests' browser driver, at the locked version; it never downloads a browser of its own.
web_tests=$(dirname "$0")/../tests/web
if [[ ! -d "$web_tests/node_modules/puppeteer-core" ]]; then
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
fi
