#!/usr/bin/env bash
# Builds the English edition and starts the program from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

dir=build/english
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DK4410_EDITION=English
cmake --build "$dir" --parallel "$(nproc)" --target K4410
exec "$dir/K4410/K4410.exe" "$@"
