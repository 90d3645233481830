# Shared by run.sh and test.sh: install what is missing, then configure and build.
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
