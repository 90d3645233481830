#!/usr/bin/env bash
# Fuzzes the parsers of outside bytes by hand: builds the libFuzzer programs
# with clang (address and undefined-behaviour sanitizers on) in build-fuzz and
# runs each for the given time, starting from a copy of its seed corpus.
#   bash scripts/fuzz.sh [seconds per target, default 60] [target...]
# Targets: razero_frames nmea source_table ntrip_header modem answers.
# New inputs go to build-fuzz/corpus/<target>; crashes to build-fuzz/crashes/.
# Add an input that showed a fault to fuzz/corpus/<target> so that the replay
# test of every build runs it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(razero_frames nmea source_table ntrip_header modem answers)
fi
build="$root/build-fuzz"
jobs="${FUZZ_JOBS:-3}"

if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    | clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
    echo "clang with libFuzzer is not available; the replay tests of the ordinary build still run the corpus" >&2
    exit 1
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVIZIZI_FUZZ=ON >/dev/null
cmake --build "$build" -j"$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

mkdir -p "$build/crashes"
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    cp -n "$root/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
    echo "== $target: $seconds s"
    if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/crashes/$target-" "$corpus"; then
        status=1
    fi
done
exit $status
