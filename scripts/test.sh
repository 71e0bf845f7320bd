#!/usr/bin/env bash
# Builds both editions in Release and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
for edition in English Chinese; do
  dir="build/${edition,,}"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DK4410_EDITION="$edition"
  cmake --build "$dir" --parallel "$jobs"
done
# The tests link the library, which serves both editions; they set the edition themselves.
ctest --test-dir build/english --output-on-failure --parallel "$jobs" --timeout 600
