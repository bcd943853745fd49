#!/usr/bin/env bash
# Runs every fuzzing harness of a ZZ_FUZZ build: first over its corpus in
# tests/fuzz/corpus/<harness> (the regression cases), then for a fixed time
# of fresh fuzzing each, several harnesses at once. A crash, leak or
# time-out fails the run; its input is left in WORK/<harness>/ to be added to
# the corpus as a regression case once mended.
#   tests/fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$build/fuzz-work
rm -rf "$work"
mkdir -p "$work"
jobs=$(nproc 2>/dev/null || echo 4)

one() {
  local bin=$1 seconds=$2 here=$3 work=$4
  local exe name corpus out
  exe=$(basename "$bin")
  name=${exe#fuzz_}
  name=${name%_cs[23]}
  corpus=$here/corpus/$name
  out=$work/$exe
  mkdir -p "$out/new" "$corpus"
  local opts=(-timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$out/")
  if ! "$bin" "${opts[@]}" -runs=0 "$corpus" > "$out/corpus.log" 2>&1; then
    echo "FAIL $exe: a corpus case fails (log $out/corpus.log)"; tail -30 "$out/corpus.log"; return 1
  fi
  if ! "$bin" "${opts[@]}" -max_total_time="$seconds" -print_final_stats=1 "$out/new" "$corpus" \
      > "$out/fuzz.log" 2>&1; then
    echo "FAIL $exe: fuzzing found a fault (log $out/fuzz.log)"; grep -A30 -m1 'ERROR' "$out/fuzz.log" || tail -30 "$out/fuzz.log"; return 1
  fi
  local execs
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/fuzz.log")
  echo "ok   $exe: corpus $(ls "$corpus" | wc -l) cases, ${execs:-0} executions in ${seconds}s"
}
export -f one

bins=$(find "$build" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ -z "$bins" ]; then echo "no fuzzing harnesses in $build"; exit 1; fi
count=$(echo "$bins" | wc -l)
echo "$bins" | xargs -P "$jobs" -I{} bash -c 'one "$@"' _ {} "$seconds" "$here" "$work" > "$work/summary.txt" || true
cat "$work/summary.txt"
passed=$(grep -c '^ok ' "$work/summary.txt" || true)
failed=$((count - passed))
echo "fuzzing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
