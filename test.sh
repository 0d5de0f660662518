#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
#   ./test.sh                 the normal build (build/) and every test
#   ./test.sh --sanitize      the same suite built with AddressSanitizer and UBSan
#                             (build-sanitize/), the real-window tests included
#   ./test.sh --fuzz SECONDS  builds the fuzz targets with clang (build-fuzz/) and runs each
#                             for SECONDS (or --fuzz --runs N: N executions each), as many
#                             at once as there are cores
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
mode=${1:-}

case "$mode" in
  "")
    "$top/tools/install_packages.sh" test
    "$top/tools/build.sh"
    cd "$top/build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    ;;
  --sanitize)
    "$top/tools/install_packages.sh" test
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    # The benchmarks are left out: they time code, and no test runs them.
    cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALCANVAS_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
      -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
    cmake --build "$top/build-sanitize" -j "$(nproc)"
    cd "$top/build-sanitize"
    # Every program the tests start (the window under Xvfb too) inherits these.
    # (strict_string_checks is left off: libxkbcommon-x11 strndup()s an unterminated buffer
    # at every X connection, which is legal and which that check reports.)
    export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
    export LSAN_OPTIONS=suppressions=$top/tools/sanitize/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # The Debian package is made from the normal build: one of instrumented programs is not
    # what ships, and its dependencies would name the sanitizer runtimes.
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -E '^debian_package$'
    ;;
  --fuzz)
    shift
    [ $# -gt 0 ] || { echo "usage: ./test.sh --fuzz SECONDS | --runs N [TARGET...]" >&2; exit 2; }
    "$top/tools/install_packages.sh" fuzz
    "$top/fuzz/run_fuzzers.sh" "$@"
    ;;
  *)
    echo "usage: ./test.sh [--sanitize | --fuzz SECONDS | --fuzz --runs N]" >&2
    exit 2
    ;;
esac
