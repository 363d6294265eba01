#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Tarnwick and its question banks, then
# either starts drova (run), runs every test (test) or stops there (build).
set -euo pipefail

usage="usage: scripts/dev.sh run|run-demo|test|build"
action=${1:-}
case "$action" in run|run-demo|test|build) ;; *) echo "$usage" >&2; exit 2 ;; esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
rundir="$build/run"

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6
    libsqlite3-dev libyaml-cpp-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core fonts-comic-neue fonts-wqy-microhei
    qt6-charts-dev libqt6opengl6-dev poppler-utils
    clang libclang-rt-14-dev libfuzzer-14-dev
)

install_missing() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_all() {
    # ccache, where installed, makes rebuilds in several checkouts cheap.
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
    cmake --build "$build" -j "$(nproc)"
}

build_banks() {
    mkdir -p "$rundir"
    local tool="$build/tools/drova-bank"
    "$tool" build "$root/banks/full" "$rundir/drova09.mdb"
    "$tool" build "$root/banks/demo" "$rundir/drova009.mdb"
    "$tool" check "$rundir/drova09.mdb"
    "$tool" check --demo "$rundir/drova009.mdb"
}

install_missing
build_all
build_banks

case "$action" in
run)
    cd "$rundir" && exec "$build/apps/drova" ;;
run-demo)
    cd "$rundir" && exec "$build/apps/drova_demo" ;;
test)
    cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
build)
    echo "Built. Question banks in $rundir" ;;
esac
