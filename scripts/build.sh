#!/usr/bin/env bash
# Configures and builds one build tree. Usage: build.sh <build-dir> [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
# Paths relative to the checkout, so a fresh clone in another folder hits the same compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# Debug builds would otherwise hash the build folder's absolute path and miss in every other checkout.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# Several build trees (tests, benchmarks, release) share one cache; the default 5 GB would evict one for another.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
# Precompiled headers come in through -include; these let the cache serve sources that use them.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# A tree another compiler configured is configured afresh: when CMake itself drops the cache for a new
# compiler, it drops the options given with it too, and the sanitizers, say, would be silently off.
wanted=""
for arg in "$@"; do
  case $arg in -DCMAKE_CXX_COMPILER=*) wanted=${arg#*=} ;; esac
done
if [ -n "$wanted" ] && [ -f "$dir/CMakeCache.txt" ]; then
  had=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
  if [ "$(readlink -f "$(command -v "$had" || true)")" != "$(readlink -f "$(command -v "$wanted" || true)")" ]; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
fi
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
# Ninja re-runs moc only for headers it already knows; when a module gains a header, the configure step
# rewrites the module's AutogenInfo.json, so a moc stamp older than that must be redone.
find "$dir" -name AutogenInfo.json -path '*_autogen.dir/*' | while read -r info; do
  target=$(basename "$(dirname "$info")" .dir)
  stamp="$(dirname "$(dirname "$(dirname "$info")")")/$target/timestamp"
  if [ -f "$stamp" ] && [ "$info" -nt "$stamp" ]; then rm -f "$stamp"; fi
done
# VORLENK_JOBS lets several build trees share one machine.
cmake --build "$dir" --parallel "${VORLENK_JOBS:-$(nproc)}"
