#!/usr/bin/env bash
# Runs a command on a private X server of the given screen size:
#   tests/qml/on-xvfb.sh 1920x1080 command [args...]
# The server takes the first free display number itself, so parallel runs do
# not race for one, and it is stopped when the command ends.
set -euo pipefail
size="$1"
shift
fifo="$(mktemp -u /tmp/vizizi-xvfb-XXXXXX)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 20 display <"$fifo"
# A sanitizer build's programs keep the GL driver loaded until their leak
# check (see xvfb/KeepLoaded.cpp); scripts/test.sh names the library.
if [ -n "${VIZIZI_KEEP_LOADED:-}" ] && [ -f "$VIZIZI_KEEP_LOADED" ]; then
    export LD_PRELOAD="$VIZIZI_KEEP_LOADED${LD_PRELOAD:+:$LD_PRELOAD}"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
