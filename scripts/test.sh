#!/usr/bin/env bash
# Installs what is missing, builds the Debug tree with sanitizers and runs every test. Clang compiles that
# tree in half the time GCC takes; the check's Release build still holds the code to GCC's warnings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/test" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVORLENK_SANITIZE=ON -DVORLENK_BUILD_BENCH=OFF -DVORLENK_WERROR=ON
cd "$root/build/test"
"$root/scripts/test-resources.sh" >resources.json
# A failed run ends with what failed: its log is long, and a reader of its last lines sees the cause
# without the thousands of lines that passed above it.
status=0
# Twice as many programs as processors: the suites spend most of their time waiting on windows, processes
# and the bus (about a third of it computing), and the memory they hold is bounded by the resource file.
LSAN_OPTIONS=suppressions="$root/tests/leaks.supp" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --parallel "$(($(nproc) * 2))" --timeout 600 \
  --resource-spec-file resources.json --output-log ctest.log || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- what failed (from build/test/ctest.log) ---"
  grep -E '^\[  FAILED  \]|: Failure$|^ *(Expected|Which is|Value of|Actual)|SUMMARY: |ERROR: [A-Za-z]+Sanitizer|runtime error:|Direct leak|Indirect leak|Test timeout|\*\*\*(Failed|Exception|Timeout)' ctest.log | tail -n 60 || true
fi
exit "$status"
