#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang and the address and undefined-behaviour
# sanitizers in build/fuzz, and runs them side by side, each on its seed corpus tests/fuzz/<target>/:
#   bash scripts/fuzz.sh [seconds [target...]]
# 30 seconds and every target unless given. A crash, a sanitizer report, a hang, a failed build
# fails the run. Without clang and its sanitizer runtime it says so and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift $(($# > 0 ? 1 : 0))

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! command -v clang++ >/dev/null ||
  ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "Fuzz targets skipped: no clang++ with its sanitizer runtime"
  exit 0
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzzer.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DK4410_FUZZ=ON \
  -DK4410_TESTS=OFF -DK4410_BENCHMARKS=OFF
cmake --build build/fuzz --parallel "$(nproc)" --target "${targets[@]}"

# New inputs go into build/fuzz/runs/<target>/new; the committed corpus is only read. A crashing
# input is kept beside the target's log.
runs=build/fuzz/runs
pids=()
for target in "${targets[@]}"; do
  rm -rf "${runs:?}/$target"
  mkdir -p "$runs/$target/new"
  "build/fuzz/tests/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -artifact_prefix="$runs/$target/" "$runs/$target/new" "tests/fuzz/$target" \
    >"$runs/$target/log" 2>&1 &
  pids+=($!)
done
failed=0
for n in "${!targets[@]}"; do
  log="$runs/${targets[$n]}/log"
  if wait "${pids[$n]}"; then
    echo "${targets[$n]}: $(grep -E '^Done' "$log"), $(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1)"
  else
    echo "${targets[$n]} FAILED ($log):"
    tail -n 60 "$log"
    failed=1
  fi
done
exit $failed
