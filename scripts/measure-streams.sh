#!/usr/bin/env bash
# Measures the running program under live streams, side by side with an
# earlier revision, each a plain (unsanitized) build, on a private X server
# with a scripted receiver on 127.0.0.1 (about 30 minutes):
#   - the terminal page at 11.5 kB/s for 60 s, at 1 MB/s, and a flood of
#     20 MB/s for 30 s followed by closing the program;
#   - the terminal page of the terminal mode under 2 MB/s of NMEA epochs, and
#     under 2 MB/s and 11.5 kB/s of positions that a device hands out a few
#     bytes at a time (many small blocks) for 15 s, watched 25 s after, also
#     with the connection page shown instead;
#   - the connection page under 10 MB/s of raw data;
#   - the satellites page with 30 satellites at 1 Hz and 60 at 10 Hz;
#   - the receiver parameters page against a receiver answering its polls;
#   - beside other work (the program on two processors that four busy loops
#     share): the terminal page under 20 MB/s of random bytes and of NMEA
#     sentences, and the connection page under a flood of "$", each followed
#     by closing the program.
# The program measured is the program itself, in its own window: its own
# start-up, window and models, with a watcher inside that only opens the page
# (tests/e2e).
# Processor time is the program's own (all its threads), not the clock's:
# the load average is printed beside it. Anonymous memory is given during
# the stream and each second of the 5 s (or 25 s) after it stopped.
#   bash scripts/measure-streams.sh [--case 'STREAM_LOAD OPTIONS']... [BEFORE-REVISION (default: main)] [BEFORE-BUILD-DIR]
# Each --case measures only that stream, side by side, in place of all of
# the above, e.g. the terminal page under corrections a base sends:
#   --case '--page Terminal --rate 2000 --content random --seconds 120'
source "$(dirname "${BASH_SOURCE[0]}")/measuring.sh"
side_by_side stream_load "$@"

run() {
    for side in before after; do
        local dir="$before_dir"
        [ "$side" = after ] && dir="$after_dir"
        echo "-- $side"
        bash "$top/tests/qml/on-xvfb.sh" 1920x1080 "$after_dir/bin/stream_load" \
            --watched "$dir/bin/tst_window_e2e" "$@" 2>/dev/null
    done
}

if [ ${#cases[@]} -gt 0 ]; then
    for case in "${cases[@]}"; do
        echo "== $case"
        # shellcheck disable=SC2086 # the options, one word each
        run $case
    done
    exit 0
fi

echo "== terminal page, 11.5 kB/s for 60 s"
run --page Terminal --rate 11500 --seconds 60
echo "== terminal page, 1 MB/s for 30 s"
run --page Terminal --rate 1000000 --seconds 30
echo "== terminal page, 20 MB/s for 30 s, then closing"
run --page Terminal --rate 20000000 --seconds 30 --close
echo "== terminal mode, terminal page, 2 MB/s of NMEA epochs for 30 s"
run --terminal-mode --page Terminal --content epochs --rate 2000000 --seconds 30
for rate in 2000000 11500; do
    for page in Terminal Connect; do
        echo "== terminal mode, $page page, $rate B/s of positions in pieces of 1 to 40 bytes for 15 s, then 25 s without"
        run --terminal-mode --page "$page" --content pieces --rate "$rate" --seconds 15 --after 25
    done
done
echo "== connection page, 10 MB/s for 30 s"
run --page Connect --rate 10000000 --seconds 30
echo "== satellites page, 30 satellites at 1 Hz for 30 s"
run --page Satellites --sats 30 --hz 1 --seconds 30
echo "== satellites page, 60 satellites at 10 Hz for 30 s"
run --page Satellites --sats 60 --hz 10 --seconds 30
echo "== receiver parameters page, answering receiver, 30 s"
run --page ReceiverParams --answers --seconds 30

# The program on processors 0 and 1, which four busy loops share with it.
busy_run() {
    taskset -c 0,1 stress-ng -c 4 -q &
    local busy=$!
    run --cpus 0,1 "$@"
    kill "$busy"
    wait "$busy" 2>/dev/null
}

echo "== beside busy loops: terminal page, 20 MB/s of random bytes for 30 s, then closing"
busy_run --page Terminal --rate 20000000 --content random --seconds 30 --close
echo "== beside busy loops: terminal mode, terminal page, 20 MB/s of random bytes for 20 s, then closing"
busy_run --terminal-mode --page Terminal --rate 20000000 --content random --seconds 20 --close
echo "== beside busy loops: terminal page, 20 MB/s of NMEA sentences for 30 s, then closing"
busy_run --page Terminal --rate 20000000 --seconds 30 --close
echo "== beside busy loops: connection page, 20 MB/s of \"\$\" for 30 s, then closing"
busy_run --page Connect --rate 20000000 --content dollars --seconds 30 --close
