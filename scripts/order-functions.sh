#!/usr/bin/env bash
# Writes cmake/FunctionOrder.txt: the functions of the application program that a start runs, then those the
# everyday changes run (a new task, a completion, a move to a project, a title edit), which the Release link
# lays out in that order ahead of the rest. A file-backed page of code is mapped in with its neighbours: the
# code of the first changes, scattered among code nothing runs, would map in megabytes the first time a
# person makes each change.
#
# The start comes from a Release program (built with the functions in sections of their own, as a Release
# tree builds them) run under valgrind's callgrind on a copy of a workspace, opened on the Today page; the
# changes from the Release benchmark of a thousand changes (BM_CommitsGrowth of StartupBench, which runs the
# window in its own process, undoing some of its changes too) under callgrind. Every function of the program
# that ran is kept.
#   scripts/order-functions.sh [PROGRAM] [WORKSPACE] [SECONDS] [BENCHMARK]
# PROGRAM defaults to build/bench/Vorlenk/vorlenk-application. WORKSPACE is a folder holding the data/ and
# config/ folders the program reads (a benchmark's workspace, say); without one the start is on an empty
# workspace, which runs little of the lists' code. SECONDS (default 480) is how long the program runs: under
# callgrind a start that takes a third of a second takes a minute, and the pages it builds ahead after it
# several more. BENCHMARK defaults to build/bench/bench/StartupBench; its changes take some three minutes
# under callgrind. Needs valgrind.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/bench/Vorlenk/vorlenk-application}")
workspace=${2:-}
seconds=${3:-480}
benchmark=$(realpath "${4:-$root/build/bench/bench/StartupBench}")
command -v valgrind >/dev/null || { echo "order-functions: valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
[ -x "$program" ] || { echo "order-functions: no program at $program" >&2; exit 1; }
[ -x "$benchmark" ] || { echo "order-functions: no benchmark at $benchmark" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/data" "$scratch/home/config" "$scratch/home/runtime"
chmod 700 "$scratch/home/runtime"
if [ -n "$workspace" ]; then
  cp -a "$workspace/data/." "$scratch/home/data/"
  cp -a "$workspace/config/." "$scratch/home/config/"
fi

# The names of the functions of OBJECT that ran, from the callgrind output CALLS.
ran_in() {
  # Callgrind names each object and function in full once, then by number; a function's costs follow the
  # object ("ob=") it is in.
  awk -v object="$2" '
    /^ob=\(/ || /^cob=\(/ {
      id = $1; sub(/^c?ob=/, "", id); rest = substr($0, index($0, ")") + 2)
      if (rest != "") objects[id] = rest
      if ($0 ~ /^ob=/) current = objects[id]
      next
    }
    /^fn=\(/ || /^cfn=\(/ {
      id = $1; sub(/^c?fn=/, "", id); rest = substr($0, index($0, ")") + 2)
      if (rest != "") functions[id] = rest
      if ($0 ~ /^fn=/ && current == object) ran[functions[id]] = 1
    }
    # Callgrind names code outside any function by its address and the caller of `main` "(below main)", and
    # marks the function of a recursive call with its depth.
    END { for (name in ran) if (name !~ /^(0x|\()/) { sub(/\x27[0-9]+$/, "", name); print name } }
  ' "$1"
}

# The functions of the program named in NAMES and not in SKIP (none when not given), in the order the program
# holds them now, so that functions of one source that run together stay together.
in_program_order() {
  nm -n --defined-only "$program" | awk '
    FILENAME == ARGV[1] { wanted[$0] = 1; next }
    FILENAME == ARGV[2] { skipped[$0] = 1; next }
    ($3 in wanted) && !($3 in skipped) && !seen[$3]++ { print $3 }
  ' "$1" "${2:-/dev/null}" -
}

echo "order-functions: running $program for ${seconds}s under callgrind"
XDG_DATA_HOME=$scratch/home/data XDG_CONFIG_HOME=$scratch/home/config XDG_RUNTIME_DIR=$scratch/home/runtime \
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES='vorlenk.*=false' \
  timeout -s INT "$seconds" valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/start" \
  "$program" vorlenk://open/list/today >"$scratch/log" 2>&1 || true
[ -s "$scratch/start" ] || { echo "order-functions: callgrind wrote nothing:" >&2; tail -20 "$scratch/log" >&2; exit 1; }

echo "order-functions: running the changes of $benchmark under callgrind"
XDG_RUNTIME_DIR=$scratch/home/runtime QT_LOGGING_RULES='vorlenk.*=false' \
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/changes" \
  "$benchmark" --benchmark_filter='BM_CommitsGrowth' >"$scratch/changes-log" 2>&1 ||
  { echo "order-functions: the changes did not run:" >&2; tail -20 "$scratch/changes-log" >&2; exit 1; }

ran_in "$scratch/start" "$program" >"$scratch/start-ran"
ran_in "$scratch/changes" "$benchmark" >"$scratch/changes-ran"
in_program_order "$scratch/start-ran" >"$scratch/functions"
starting=$(wc -l <"$scratch/functions")
[ "$starting" -gt 0 ] || { echo "order-functions: no function of $program ran" >&2; exit 1; }
in_program_order "$scratch/changes-ran" "$scratch/start-ran" >>"$scratch/functions"
changing=$(($(wc -l <"$scratch/functions") - starting))
[ "$changing" -gt 0 ] || { echo "order-functions: no function of $program ran in the changes" >&2; exit 1; }
cp "$scratch/functions" "$root/cmake/FunctionOrder.txt"
echo "order-functions: $starting functions of the start and $changing more of the changes in cmake/FunctionOrder.txt"
