#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers, and runs every test
# headless. Any sanitizer report fails the test that made it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages "$here/packages.txt" "$here/test-packages.txt"
build "$top/build-tests" -DVIZIZI_SANITIZE=ON -DVIZIZI_BUILD_BENCH=OFF
echo "== testing"
cd "$top/build-tests"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leak stacks end at the allocating frame, so that a suppression can name only
# what a library allocates itself (see lsan.supp); what was suppressed is shown.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=1:malloc_context_size=2"
export VIZIZI_KEEP_LOADED="$top/build-tests/bin/libvizizi_keep_loaded.so"
# Most tests spend their time waiting on scripted devices, not computing:
# four places per processor. A test takes as many of them as the quarters
# of a processor it computes on (PROCESSORS in its area; one when not set:
# the tests of the libraries compute a tenth of their time and less), so
# that no more is asked of the processors at once than they have. More than
# 16 tests at once crowd a machine in other ways (sanitizers' memory, X
# servers, the scheduler) and slow the event loops the timed tests watch.
jobs=$((4 * $(nproc)))
[ "$jobs" -le 16 ] || jobs=16
jobs="${VIZIZI_TEST_JOBS:-$jobs}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
