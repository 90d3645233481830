#!/usr/bin/env bash
# Installs what is missing, builds, and starts ViziziZIDU.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages "$here/packages.txt"
build "$top/build"
echo "== starting"
exec "$top/build/bin/ViziziZIDU" "$@"
