#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Tarnwick and its question banks, then
# either starts drova (run), runs every test (test) or stops there (build).
# sanitize: the whole suite again in an ASan+UBSan build (build-asan, clang) and short
# fuzz runs; test runs it after the normal suite. fuzz [SECONDS]: longer fuzz runs.
set -euo pipefail

usage="usage: scripts/dev.sh run|run-demo|test|build|sanitize|fuzz [SECONDS]"
action=${1:-}
case "$action" in run|run-demo|test|build|sanitize|fuzz) ;; *) echo "$usage" >&2; exit 2 ;; esac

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

install_missing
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
    run_fuzzers 30 ;;
build)
    echo "Built. Question banks in $rundir" ;;
esac
