#!/usr/bin/env bash
# Writes cmake/StartFunctions.txt: the functions of the application program that a start runs, which the
# Release link lays out first. It runs a Release program (built with the functions in sections of their own,
# as a Release tree builds them) under valgrind's callgrind on a copy of a workspace, opened on the Today
# page, and keeps the names of every function of the program that ran.
#   scripts/order-functions.sh [PROGRAM] [WORKSPACE] [SECONDS]
# PROGRAM defaults to build/bench/Vorlenk/vorlenk-application. WORKSPACE is a folder holding the data/ and
# config/ folders the program reads (a benchmark's workspace, say); without one the start is on an empty
# workspace, which runs little of the lists' code. SECONDS (default 480) is how long the program runs: under
# callgrind a start that takes a third of a second takes a minute, and the pages it builds ahead after it
# several more. Needs valgrind.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/bench/Vorlenk/vorlenk-application}")
workspace=${2:-}
seconds=${3:-480}
command -v valgrind >/dev/null || { echo "order-functions: valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
[ -x "$program" ] || { echo "order-functions: no program at $program" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/data" "$scratch/home/config" "$scratch/home/runtime"
chmod 700 "$scratch/home/runtime"
if [ -n "$workspace" ]; then
  cp -a "$workspace/data/." "$scratch/home/data/"
  cp -a "$workspace/config/." "$scratch/home/config/"
fi

echo "order-functions: running $program for ${seconds}s under callgrind"
XDG_DATA_HOME=$scratch/home/data XDG_CONFIG_HOME=$scratch/home/config XDG_RUNTIME_DIR=$scratch/home/runtime \
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_LOGGING_RULES='vorlenk.*=false' \
  timeout -s INT "$seconds" valgrind --tool=callgrind --demangle=no --callgrind-out-file="$scratch/calls" \
  "$program" vorlenk://open/list/today >"$scratch/log" 2>&1 || true
[ -s "$scratch/calls" ] || { echo "order-functions: callgrind wrote nothing:" >&2; tail -20 "$scratch/log" >&2; exit 1; }

# Callgrind names each object and function in full once, then by number; a function's costs follow the
# object ("ob=") it is in.
awk -v program="$program" '
  /^ob=\(/ || /^cob=\(/ {
    id = $1; sub(/^c?ob=/, "", id); rest = substr($0, index($0, ")") + 2)
    if (rest != "") objects[id] = rest
    if ($0 ~ /^ob=/) current = objects[id]
    next
  }
  /^fn=\(/ || /^cfn=\(/ {
    id = $1; sub(/^c?fn=/, "", id); rest = substr($0, index($0, ")") + 2)
    if (rest != "") functions[id] = rest
    if ($0 ~ /^fn=/ && current == program) ran[functions[id]] = 1
  }
  # Callgrind names code outside any function by its address and the caller of `main` "(below main)", and
  # marks the function of a recursive call with its depth.
  END { for (name in ran) if (name !~ /^(0x|\()/) { sub(/\x27[0-9]+$/, "", name); print name } }
' "$scratch/calls" >"$scratch/ran"
# In the order the program holds them now, so functions of one source that run together stay together.
nm -n --defined-only "$program" | awk 'NR == FNR { ran[$0] = 1; next } ($3 in ran) && !seen[$3]++ { print $3 }' \
  "$scratch/ran" - >"$scratch/functions"

count=$(wc -l <"$scratch/functions")
[ "$count" -gt 0 ] || { echo "order-functions: no function of $program ran" >&2; exit 1; }
cp "$scratch/functions" "$root/cmake/StartFunctions.txt"
echo "order-functions: $count functions in cmake/StartFunctions.txt"
