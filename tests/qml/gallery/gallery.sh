#!/usr/bin/env bash
# Renders the gallery pages under Xvfb and saves PNG screenshots for review.
#   tests/qml/gallery/gallery.sh [page ...]
# Pages are the files in tests/qml/gallery/pages (all by default). The build
# folder is $VIZIZI_BUILD (default: build) and the shots go to
# $VIZIZI_GALLERY_OUT (default: <build>/gallery).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
build="${VIZIZI_BUILD:-$top/build}"
out="${VIZIZI_GALLERY_OUT:-$build/gallery}"
cmake --build "$build" --target vizizi_gallery
xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb QT_QUICK_CONTROLS_STYLE=Material \
    "$build/bin/vizizi_gallery" --out "$out" "$@"
