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
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
