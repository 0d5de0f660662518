#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/) and runs each from its committed corpus,
# as many at once as there are cores.
# Usage: fuzz/run_fuzzers.sh SECONDS [TARGET...]     each target for SECONDS
#        fuzz/run_fuzzers.sh --runs N [TARGET...]    each target for N executions
# New inputs that add coverage go to build-fuzz/corpus/<target>/ (not committed); a crash
# is saved as build-fuzz/findings/<target>/crash-* and makes the run fail. Each target's
# log is build-fuzz/findings/<target>/log.txt; its executions are printed at the end.
set -euo pipefail
usage="usage: fuzz/run_fuzzers.sh SECONDS | --runs N [TARGET...]"
if [ "${1:-}" = --runs ]; then
  limit=-runs=${2:?$usage}
  shift 2
else
  limit=-max_total_time=${1:?$usage}
  shift
fi
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-fuzz
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(pictures_fuzz blocks_fuzz records_fuzz palette_fuzz holidays_fuzz
  calendar_file_fuzz events_fuzz)

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCALCANVAS_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers

export QT_QPA_PLATFORM=offscreen
# allocator_release_to_os_interval_ms=-1: ASan's allocator otherwise hands freed pages back
# to the system every few seconds, and with several targets at once the page-table flushes
# that costs made a target thirty times slower. malloc_context_size=2: the stack kept for
# each allocation is two frames; deeper, the walk runs into Qt's frames, which keep no frame
# pointers, and every allocation left a "new" stack behind, so memory grew by a gigabyte and
# each run slowed to a crawl. Nothing that is checked changes; a crash's own stack is whole,
# and the saved input replays it with full allocation stacks.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:allocator_release_to_os_interval_ms=-1:malloc_context_size=2
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/tools/sanitize/lsan.supp:print_suppressions=0

fuzz_one() {
  local t=$1
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  local rc=0
  # -timeout: one input taking over 10 s is a hang; -rss_limit_mb: a picture header may
  # claim up to 64 megapixels (256 MB decoded), and Qt's reader may hold a copy besides.
  "$build/fuzz/${t}er" "$build/corpus/$t" "$top/fuzz/corpus/$t" \
    "$limit" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t/" 2>"$build/findings/$t/log.txt" || rc=$?
  echo "$rc" >"$build/findings/$t/status"
}

echo "== ${targets[*]}: ${limit#-}, $(nproc) at a time"
for t in "${targets[@]}"; do
  rm -f "$build/findings/$t/status"
  # Wait for a free core before starting the next target.
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  fuzz_one "$t" &
done
wait
status=0
for t in "${targets[@]}"; do
  if [ "$(cat "$build/findings/$t/status" 2>/dev/null)" = 0 ]; then
    result=ok
  else
    result="FAILED: see $build/findings/$t/"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$t/log.txt")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$build/findings/$t/log.txt")
  echo "   $t: ${runs:-?} executions, peak ${rss:-?} MB, $result"
done
exit $status
