# Shared by the scripts: install what is missing, then configure and build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"

install_packages() {
    local missing=()
    local pkg
    for list in "$@"; do
        while read -r pkg; do
            [ -n "$pkg" ] || continue
            dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
        done < "$list"
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "== all packages are installed"
        return
    fi
    echo "== installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# build DIR [CMAKE OPTIONS...]
build() {
    local dir="$1"
    shift
    echo "== configuring in $dir"
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    echo "== building"
    cmake --build "$dir" -j "$(nproc)"
}

# configure_plain SOURCE-DIR BUILD-DIR: a plain (unsanitized) build with the
# tests and the benchmarks, the measuring programs among them. Every option
# that scripts/test.sh sets in build-tests is set here as well, so that what
# ran before leaves nothing in the build's cache; ccache speeds it up where
# it is installed.
configure_plain() {
    local launcher=""
    command -v ccache >/dev/null 2>&1 && launcher=ccache
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIZIZI_SANITIZE=OFF \
        -DVIZIZI_BUILD_TESTS=ON -DVIZIZI_BUILD_BENCH=ON -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
}

# build_earlier REVISION BUILD-DIR JOBS: the program of an earlier revision
# from its own sources, watched by this revision's measuring hooks
# (tests/e2e), unless BUILD-DIR holds it already.
build_earlier() {
    local dir="$2"
    [ -x "$dir/bin/tst_window_e2e" ] && return
    local src="$dir-src"
    rm -rf "$src"
    mkdir -p "$src"
    git -C "$top" archive "$1" | tar -x -C "$src"
    cp "$top"/tests/e2e/* "$src/tests/e2e/"
    configure_plain "$src" "$dir"
    cmake --build "$dir" -j "$3" --target tst_window_e2e
}
