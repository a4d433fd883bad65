#!/usr/bin/env bash
# Runs the whole suite of the Debug tree with sanitizers, with twice as many tests at once as the machine
# has cores, while a cold build of a Release tree keeps every core busy: three runs in a row, each of
# which must pass. A green suite must not depend on a quiet machine. ctest starts no more shards than
# the memory left beside the load holds (scripts/test-resources.sh).
#
# Usage: stress-test.sh [ctest options...]   e.g. `stress-test.sh -R PlatformTests` for a quick look.
# STRESS_RUNS (3) sets the number of runs; STRESS_LOAD=0 leaves the machine quiet, to compare.
# The logs of each run go to build/stress/run-N.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${STRESS_RUNS:-3}
cores=$(nproc)
logs="$root/build/stress"
load_tree="$root/build/stress-load"
mkdir -p "$logs"

"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/test" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVORLENK_SANITIZE=ON -DVORLENK_BUILD_BENCH=OFF -DVORLENK_WERROR=ON

load_session=""
stop_load() {
  if [ -n "$load_session" ]; then
    # Every process of the load's session, the compilers in the process groups the build gives them
    # included; one that is stopped is woken so that it can end.
    pkill -TERM -s "$load_session" 2>/dev/null || true
    pkill -CONT -s "$load_session" 2>/dev/null || true
    while pgrep -s "$load_session" >/dev/null; do sleep 1; done
    load_session=""
  fi
  rm -rf "$load_tree"
}
trap stop_load EXIT
trap 'exit 1' INT TERM

if [ "${STRESS_LOAD:-1}" != 0 ]; then
  # The load: the Release tree compiled again and again from nothing, the compiler cache bypassed, on
  # every core, in a session of its own so that all of it stops with the runs.
  cmake -S "$root" -B "$load_tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLENK_BUILD_BENCH=OFF >/dev/null
  # The loop leads the session and writes down its id, which is the loop's own.
  rm -f "$logs/load.session"
  setsid bash -c "echo \$\$ > '$logs/load.session'; while true; do \
    cmake --build '$load_tree' --target clean >/dev/null 2>&1; \
    CCACHE_DISABLE=1 cmake --build '$load_tree' --parallel $cores >/dev/null 2>&1 || true; done" &
  until [ -s "$logs/load.session" ]; do sleep 1; done
  load_session=$(cat "$logs/load.session")
  # The runs start once the load does: the first compiler is at work.
  until pgrep -s "$load_session" cc1plus >/dev/null; do
    if ! pgrep -s "$load_session" >/dev/null; then
      echo "stress: the load build did not start" >&2
      exit 1
    fi
    sleep 1
  done
fi

cd "$root/build/test"
failed=0
for run in $(seq 1 "$runs"); do
  log="$logs/run-$run.log"
  started=$(date +%s)
  # What memory is free is read again for each run, with the load at work.
  "$root/scripts/test-resources.sh" >resources.json
  if LSAN_OPTIONS=suppressions="$root/tests/leaks.supp" ASAN_OPTIONS=detect_leaks=1 \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure --parallel $((2 * cores)) --timeout 600 \
    --resource-spec-file resources.json "$@" >"$log" 2>&1; then
    outcome=green
  else
    outcome=red
    failed=$((failed + 1))
  fi
  echo "stress run $run of $runs: $outcome in $(($(date +%s) - started)) s, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  grep -E '^[0-9]+% tests passed|^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)' "$log" || true
done

if [ "$failed" -ne 0 ]; then
  echo "stress: $failed of $runs runs failed (logs in $logs)" >&2
  exit 1
fi
echo "stress: all $runs runs green"
