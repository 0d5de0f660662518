#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each for SECONDS, starting from
# its committed corpus. Usage: fuzz/run_fuzzers.sh SECONDS [TARGET...]
# New inputs that add coverage go to build-fuzz/corpus/<target>/ (not committed); a crash
# is saved as build-fuzz/findings/<target>/crash-* and stops the run with a failure.
set -euo pipefail
seconds=${1:?usage: fuzz/run_fuzzers.sh SECONDS [TARGET...]}
shift
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-fuzz
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(pictures_fuzz blocks_fuzz records_fuzz palette_fuzz holidays_fuzz)

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALCANVAS_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/tools/sanitize/lsan.supp:print_suppressions=0
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  echo "== $t: $seconds s"
  # -timeout: one input taking over 10 s is a hang; -rss_limit_mb: a picture header may
  # claim up to 64 megapixels (256 MB decoded), and Qt's reader may hold a copy besides.
  if ! "$build/fuzz/${t}er" "$build/corpus/$t" "$top/fuzz/corpus/$t" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t/" 2>"$build/findings/$t/log.txt"; then
    status=1
    echo "   FAILED: see $build/findings/$t/"
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/findings/$t/log.txt" | sed 's/^/   /'
done
exit $status
