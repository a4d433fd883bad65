#!/usr/bin/env bash
# Prints ctest's resource file for this machine (`ctest --resource-spec-file`): the memory the tests may
# hold at once, in MB, which is what is free now less a margin for the test programs' own code pages and
# whatever else runs. The shards say what they hold (MEMORY_MB in the test suites): sanitizer builds hold
# a gigabyte or more each, and a machine with many cores and little memory would otherwise start more
# shards than it holds, then spend the run swapping code pages in and out.
set -euo pipefail
available=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
slots=$((available - ${VORLENK_TEST_MEMORY_MARGIN_MB:-2048}))
# Never less than the largest shard holds: ctest would refuse to start it at all.
if [ "$slots" -lt 2048 ]; then
  slots=2048
fi
printf '{"version": {"major": 1, "minor": 0}, "local": [{"memory": [{"id": "0", "slots": %d}]}]}\n' "$slots"
