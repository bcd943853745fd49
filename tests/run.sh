#!/usr/bin/env bash
# Builds everything for both host versions and runs every test: once in a plain
# build and once with address and undefined-behaviour sanitizers; then builds
# the fuzzing harnesses with clang and runs each over its corpus and for a
# short fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
.ci/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 4)
run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}
run build/plain
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build/sanitize -DZZ_SANITIZE=ON -DZZ_BUILD_BENCH=OFF
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZZ_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs"
tests/fuzz/run.sh build/fuzz "${ZZ_FUZZ_SECONDS:-20}"
