#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages "$here/packages.txt" "$here/test-packages.txt"
build "$top/build-tests"
echo "== testing"
cd "$top/build-tests"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
