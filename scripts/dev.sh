#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Tarnwick and its question banks, then
# either starts drova (run), runs every test (test), builds the Debian package
# (package) or stops there (build).
# test: the normal suite, then the same suite in an ASan+UBSan build (build-asan,
# clang) with short fuzz runs, then the package built, installed and started.
# sanitize: only the sanitizer stage. fuzz [SECONDS]: longer fuzz runs.
set -euo pipefail

usage="usage: scripts/dev.sh run|run-demo|test|build|package|sanitize|fuzz [SECONDS]"
action=${1:-}
case "$action" in run|run-demo|test|build|package|sanitize|fuzz) ;; *) echo "$usage" >&2; exit 2 ;; esac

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

# What building and checking the Debian package needs.
package_tools=(dpkg-dev lintian desktop-file-utils appstream file fakeroot)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        command -v sudo >/dev/null || { echo "need root or sudo for: $*" >&2; exit 1; }
        sudo "$@"
    fi
}

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_all() {
    # ccache, where installed, makes rebuilds in several checkouts cheap.
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
        "${launcher[@]}" >/dev/null
    cmake --build "$build" -j "$(nproc)"
}

build_banks() {
    local dir=${1:-$build}
    mkdir -p "$dir/run"
    local tool="$dir/tools/drova-bank"
    "$tool" build "$root/banks/full" "$dir/run/drova09.mdb"
    "$tool" build "$root/banks/demo" "$dir/run/drova009.mdb"
    "$tool" check "$dir/run/drova09.mdb"
    "$tool" check --demo "$dir/run/drova009.mdb"
}

# The sanitizer build: clang, ASan + UBSan, every test, and the fuzz targets.
asan="$root/build-asan"
sanitizer_env() {
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # Leaks inside system libraries only (fontconfig, dbus ...), never our code.
    export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0"
}

build_sanitized() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_CXX_FLAGS="-O1" -DTARNWICK_SANITIZE=ON -DTARNWICK_BUILD_FUZZ=ON \
        -DTARNWICK_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
    cmake --build "$asan" -j "$(nproc)"
    sanitizer_env
    build_banks "$asan"
}

run_sanitized_tests() {
    sanitizer_env
    (cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
}

# Each target runs for the given seconds from its seed corpus (in a scratch copy, so the
# tree's corpus only holds what we chose to keep).
run_fuzzers() {
    local seconds=$1 target work
    sanitizer_env
    for target in jetsql banksource; do
        work=$(mktemp -d)
        cp "$root/fuzz/corpus/$target/"* "$work/"
        echo "Fuzzing $target for ${seconds}s"
        local log="$asan/fuzz/$target.log" status=0
        "$asan/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$asan/fuzz/$target-" "$work" >"$log" 2>&1 ||
            status=$?
        grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" || true
        if [ "$status" -ne 0 ]; then
            tail -n 60 "$log" >&2
            echo "fuzz_$target found a failure (input saved as $asan/fuzz/$target-*)" >&2
            rm -rf "$work"
            return 1
        fi
        rm -rf "$work"
    done
}

# The Debian package into build/, then lintian on it: errors fail, warnings are shown.
build_package() {
    install_missing "${package_tools[@]}"
    rm -f "$build"/tarnwick_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    deb=$(ls "$build"/tarnwick_*.deb)
    echo "Built $deb"
    lintian --fail-on error "$deb"
}

# Installs the package on this machine, checks both installed banks with the installed
# drova-bank, and starts each installed program from an empty folder with a fresh HOME:
# its log must say that the main window is shown, and its own bank copy must be made
# and pass the check, exhibits included.
check_installed_package() {
    build_package
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb"
    /usr/bin/drova-bank check /usr/share/tarnwick/drova09.mdb
    /usr/bin/drova-bank check --demo /usr/share/tarnwick/drova009.mdb
    smoke_start drova drova09.mdb ""
    smoke_start drova_demo drova009.mdb --demo
}

smoke_start() {
    local program=$1 bank=$2 demo=$3
    local scratch home work log pid
    scratch=$(mktemp -d)
    home="$scratch/home" work="$scratch/work" log="$scratch/$program.log"
    mkdir -p "$home" "$work"
    (cd "$work" && exec env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="tarnwick.start.info=true" \
        "/usr/bin/$program") >"$log" 2>&1 &
    pid=$!
    for _ in $(seq 60); do
        grep -q "Main window shown" "$log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    local shown=0 running=0
    grep -q "Main window shown" "$log" && shown=1
    kill -0 "$pid" 2>/dev/null && running=1
    if [ "$running" -eq 1 ]; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
    cat "$log"
    local own="$home/.local/share/tarnwick/$bank"
    if [ "$shown" -ne 1 ] || [ "$running" -ne 1 ] || [ ! -f "$own" ]; then
        echo "smoke start of installed $program failed (window shown: $shown, still running: $running, own bank: $own)" >&2
        exit 1
    fi
    # shellcheck disable=SC2086 # $demo is empty or one option
    /usr/bin/drova-bank check $demo "$own"
    [ -z "$(ls -A "$work")" ] || { echo "$program wrote into its working folder" >&2; exit 1; }
    rm -rf "$scratch"
    echo "Installed $program started: main window shown, own bank $bank made and checked"
}

install_missing "${packages[@]}"
if [ "$action" = sanitize ] || [ "$action" = fuzz ]; then
    build_sanitized
    if [ "$action" = sanitize ]; then
        run_sanitized_tests
        run_fuzzers 30
    else
        run_fuzzers "${2:-600}"
    fi
    exit 0
fi
build_all
build_banks

case "$action" in
run)
    cd "$rundir" && exec "$build/apps/drova" ;;
run-demo)
    cd "$rundir" && exec "$build/apps/drova_demo" ;;
test)
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
    build_sanitized
    run_sanitized_tests
    run_fuzzers 30
    check_installed_package ;;
package)
    build_package ;;
build)
    echo "Built. Question banks in $rundir" ;;
esac
