# Shared by the measuring scripts, which run a measuring program against the
# watched program of this revision and of an earlier one, side by side.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# side_by_side TARGET [--case OPTIONS]... [BEFORE-REVISION] [BEFORE-BUILD-DIR]:
# a measuring script's arguments read into `cases`, `before_dir` and
# `after_dir`, what it needs installed, and TARGET built beside the watched
# program of this revision (in build-bench) and of the earlier one (default:
# main).
side_by_side() {
    local target="$1"
    shift
    cases=()
    while [ "${1:-}" = --case ]; do
        cases+=("$2")
        shift 2
    done
    install_packages "$here/packages.txt" "$here/test-packages.txt"
    local before_rev="${1:-main}"
    before_dir="${2:-$top/build-before}"
    after_dir="$top/build-bench"
    local jobs="${JOBS:-4}"
    build_earlier "$before_rev" "$before_dir" "$jobs"
    configure_plain "$top" "$after_dir"
    cmake --build "$after_dir" -j "$jobs" --target "$target" tst_window_e2e
}
