#!/usr/bin/env bash
# What a change must pass before it is committed, and what CI checks first: every tracked C++ file in the
# project's format, and the optimised build that scripts/run.sh and scripts/package.sh make (the
# programs only, no tests; the benchmarks configured but not built) free of warnings in our code: GCC finds
# some there that the unoptimised test build never shows. CI's gate (scripts/cost-gate.sh) then builds
# the benchmarks it runs in this tree. The build of scripts/test.sh then fails on a warning in our code,
# and its QmlLint test on a lint finding in the views.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "check: the files above are not in the project's format; run clang-format -i on them" >&2
  exit 1
fi
echo "check: ${#files[@]} C++ files in the project's format"
# Its own tree under build/, so the compiler cache and Ninja make a second run quick.
started=$SECONDS
mkdir -p "$root/build"
log="$root/build/check.log"
if ! "$root/scripts/build.sh" "$root/build/check" -DCMAKE_BUILD_TYPE=Release -DVORLENK_BUILD_TESTS=OFF \
  -DVORLENK_BUILD_BENCH=ON -DVORLENK_BENCH_IN_ALL=OFF -DVORLENK_WERROR=ON >"$log" 2>&1; then
  # The compiler's words without Ninja's progress lines.
  grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2 || true
  echo "check: the optimised build failed (a warning in our code is an error there); all of it is in $log" >&2
  exit 1
fi
echo "check: the optimised build has no warnings ($((SECONDS - started)) s)"
