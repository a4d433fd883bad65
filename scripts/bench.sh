#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them. Extra arguments go to every benchmark program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DVORLENK_BUILD_TESTS=OFF -DVORLENK_BUILD_BENCH=ON
for b in "$root"/build/bench/bench/*Bench; do
  "$b" "$@"
done
