#!/usr/bin/env bash
# Measures the hub's turns in the running program, side by side with an
# earlier revision (both at once, each on its own private X server), each a
# plain (unsanitized) build, against a scripted receiver on 127.0.0.1 that
# answers as a real one: in order, one command at a time, each answer after
# the time its pace gives (bench/streams/pace_load). About 35 minutes:
#   - a receiver that becomes slow after a fast start: 20-80 ms an answer,
#     then from 20 s on 1500 ms for good (the satellites page, the receiver
#     parameters page, the tools page with the scatter plot and the distance
#     to last running), or 700 ms (the satellites and the parameters pages),
#     or 3-4 s for 10 s and then 1200 ms (the parameters page), 120 s after
#     the last change;
#   - a slow receiver (700, 1200 and 1500 ms an answer from the page shown
#     on: found at 20-80 ms, as the program's search gives up on one that
#     takes over a second) that also puts out its position once a second on
#     the same port while the tools page asks for it, for 140 s (the
#     parameters page too, at 1500 ms);
#   - a poor 9600 line: 960 bytes a second each way, one byte in 2000 lost
#     each way, the receiver answering in 20-80 ms, the parameters page (its
#     ports table about 2.6 kB) for 180 s.
# Each run prints, over its last 60 s, from the last change of pace and over
# the whole, the most requests waiting at the receiver (in all, of one line)
# and the age of its answers, and for each line how often it was asked; the
# load average is printed beside the figures.
#   bash scripts/measure-pace.sh [--case 'PACE_LOAD OPTIONS']... [BEFORE-REVISION (default: main)] [BEFORE-BUILD-DIR]
# Each --case measures only that run, side by side, in place of all of the
# above, e.g.:
#   --case '--page Satellites --pace 0:20-80,20:1500 --seconds 140'
source "$(dirname "${BASH_SOURCE[0]}")/measuring.sh"
side_by_side pace_load "$@"

# Both sides at once, so that they share the machine's load alike.
run() {
    local out
    out="$(mktemp -d)"
    for side in before after; do
        local dir="$before_dir"
        [ "$side" = after ] && dir="$after_dir"
        bash "$top/tests/qml/on-xvfb.sh" 1920x1080 "$after_dir/bin/pace_load" \
            --watched "$dir/bin/tst_window_e2e" "$@" >"$out/$side" 2>&1 &
    done
    wait
    for side in before after; do
        echo "-- $side"
        cat "$out/$side"
    done
    rm -rf "$out"
}

measure() {
    echo "== $* (load average$(uptime | sed 's/.*load average//'))"
    run "$@"
}

if [ ${#cases[@]} -gt 0 ]; then
    for case in "${cases[@]}"; do
        # shellcheck disable=SC2086 # the options, one word each
        measure $case
    done
    exit 0
fi

for page in Satellites ReceiverParams Tools; do
    measure --page "$page" --pace 0:20-80,20:1500 --seconds 140
done
for page in Satellites ReceiverParams; do
    measure --page "$page" --pace 0:20-80,20:700 --seconds 140
done
measure --page ReceiverParams --pace 0:20-80,20:3000-4000,30:1200 --seconds 150
for ms in 700 1200 1500; do
    measure --page Tools --pace="-1:20-80,0:$ms" --stream-position --seconds 140
done
measure --page ReceiverParams --pace=-1:20-80,0:1500 --stream-position --seconds 140
measure --page ReceiverParams --pace 0:20-80 --rate 960 --loss 2000 --seconds 180
