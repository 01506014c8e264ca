#!/usr/bin/env bash
# Builds the editor for the browser: the page, maskedit.js, maskedit.wasm and the packaged stroked
# font. scripts/build_web.sh builds into build-web/, with the 8 by 8 font's generator built
# natively in build/; scripts/build_web.sh DIR EMBED_FONT builds into DIR with the given generator.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-4}
export NODE_PATH=/usr/share/nodejs
out=${1:-build-web}
embed_font=${2:-}
if [[ -z "$embed_font" ]]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j"$jobs" --target embed_font
  embed_font=$PWD/build/embed_font
fi
emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DMASKEDIT_EMBED_FONT="$embed_font" >/dev/null
cmake --build "$out" -j"$jobs"
