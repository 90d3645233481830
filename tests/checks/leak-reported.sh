#!/usr/bin/env bash
# Runs a program that loses memory on purpose and passes when LeakSanitizer,
# under the suite's leak settings (LSAN_OPTIONS of scripts/test.sh, which
# must name the given suppressions), reports a direct leak from each place:
#   leak-reported.sh SUPPRESSIONS "place|place..." program [args...]
# The program's output and the leak report stay in the test's log.
set -uo pipefail
suppressions="$1"
places="$2"
shift 2
case ":${LSAN_OPTIONS:-}:" in
*":suppressions=$suppressions:"*) ;;
*)
    echo "FAIL: LSAN_OPTIONS does not name $suppressions: run under the settings of scripts/test.sh"
    exit 1
    ;;
esac
report="$("$@" 2>&1)"
status=$?
printf '%s\n' "$report"
if ! printf '%s\n' "$report" | grep -q '^Totals: .* 0 failed'; then
    echo "FAIL: the program's own checks failed"
    exit 1
fi
if [ "$status" -eq 0 ]; then
    echo "FAIL: the program ended without a leak report"
    exit 1
fi
# One paragraph per leak: "Direct leak of ..." and its stack up to the blank line.
missing=0
IFS='|' read -r -a wanted <<<"$places"
for place in "${wanted[@]}"; do
    if printf '%s\n' "$report" | awk -v place="$place" '
        /^Direct leak of / { inside = 1; next }
        /^$/ { inside = 0 }
        inside && index($0, place) { found = 1 }
        END { exit !found }'; then
        echo "reported: $place"
    else
        echo "FAIL: no direct leak reported from $place"
        missing=1
    fi
done
exit "$missing"
