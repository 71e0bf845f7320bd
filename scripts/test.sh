#!/usr/bin/env bash
# Checks the formatting of every source, builds the English edition with its tests and the Chinese
# executable in Release, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake -S . -B build/english -G Ninja -DCMAKE_BUILD_TYPE=Release -DK4410_EDITION=English
cmake --build build/english --parallel "$jobs"
# The tests link the program's libraries, which serve both editions; they set the edition
# themselves. The Chinese build adds only its executable.
cmake -S . -B build/chinese -G Ninja -DCMAKE_BUILD_TYPE=Release -DK4410_EDITION=Chinese \
  -DK4410_TESTS=OFF -DK4410_BENCHMARKS=OFF
cmake --build build/chinese --parallel "$jobs" --target K4410
ctest --test-dir build/english --output-on-failure --parallel "$jobs" --timeout 600
