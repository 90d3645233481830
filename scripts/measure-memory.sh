#!/usr/bin/env bash
# Measures the running program on a private X server with a scripted
# receiver connected that streams GGA and SA6 once a second. Builds what it
# needs first in a plain (unsanitized) build of its own, build-bench, which
# it shares with measure-streams.sh: what scripts/test.sh left in
# build-tests (the sanitizers, no benchmarks) changes nothing here. Without
# arguments, the figures the program is held to (about 12 minutes):
#   - its resident memory 20 s after the start, the connection page shown
#     with the receiver's pages made, and its idle processor time then;
#   - the time from the program's start to its first window on the screen,
#     and its resident memory 1 and 10 minutes after the start with the
#     satellites page shown (the two should not differ beyond noise);
#   - its idle processor time with the receiver parameters page shown
#     (under 1 %).
# With arguments, one run of the measuring program with them:
#   bash scripts/measure-memory.sh [--page NAME] [--at S1,S2,...] [--seconds N] [--idle N]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages "$here/packages.txt" "$here/test-packages.txt"
dir="$top/build-bench"
configure_plain "$top" "$dir"
cmake --build "$dir" -j "$(nproc)" --target memory_at_start ViziziZIDU tst_window_e2e
measure() {
    bash "$top/tests/qml/on-xvfb.sh" 1920x1080 "$dir/bin/memory_at_start" "$@" 2>/dev/null
}
if [ "$#" -gt 0 ]; then
    measure "$@"
    exit
fi
echo "== at start: memory after 20 s, idle processor time"
measure --seconds 20 --idle 10
echo "== satellites page: first window, memory at 1 and 10 minutes"
measure --page Satellites --at 60,600 --idle 10
echo "== receiver parameters page: idle processor time"
measure --page ReceiverParams --seconds 20 --idle 60
