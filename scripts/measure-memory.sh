#!/usr/bin/env bash
# Measures the program's resident memory 20 s after its start (VmRSS, RssAnon,
# RssFile) and its idle processor time, on a private X server with a scripted
# receiver connected. Builds what it needs in build-tests first.
#   bash scripts/measure-memory.sh [--seconds N] [--idle N]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages "$here/packages.txt" "$here/test-packages.txt"
cmake -S "$top" -B "$top/build-tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build-tests" -j "$(nproc)" --target memory_at_start ViziziZIDU
bash "$top/tests/qml/on-xvfb.sh" 1920x1080 "$top/build-tests/bin/memory_at_start" "$@"
