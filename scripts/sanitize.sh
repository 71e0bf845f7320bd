#!/usr/bin/env bash
# Builds the English edition with its tests under the address and undefined-behaviour sanitizers
# in build/sanitize and runs every test there, headless. A sanitizer report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK4410_EDITION=English \
  -DK4410_SANITIZE=ON -DK4410_BENCHMARKS=OFF
cmake --build build/sanitize --parallel "$jobs"
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs" --timeout 900
