#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the address and undefined-behaviour sanitizers, and
# runs one of them. Usage: fuzz.sh TARGET SECONDS   (TARGET: a file name of tests/fuzz/*Fuzz.cpp without
# ".cpp", e.g. NoteDocumentFuzz). New inputs the fuzzer finds go to build/fuzz/corpus/TARGET; the seeds
# in tests/fuzz/corpus/TARGET are read but never written. Installs clang when it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 2 ]; then
  echo "usage: $0 TARGET SECONDS" >&2
  ls "$root"/tests/fuzz/*Fuzz.cpp | xargs -n1 basename | sed 's/\.cpp$//; s/^/  /' >&2
  exit 2
fi
target=$1
seconds=$2
if [ ! -f "$root/tests/fuzz/$target.cpp" ]; then
  echo "fuzz: no target $target" >&2
  exit 2
fi
"$root/scripts/setup.sh"
# libFuzzer's runtime is only recommended by Debian's clang, so it is asked for by name.
if ! command -v clang++ >/dev/null || ! command -v clang >/dev/null ||
  ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a" >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
dir="$root/build/fuzz"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLENK_SANITIZE=ON -DVORLENK_FUZZ=ON -DVORLENK_BUILD_TESTS=OFF \
  -DVORLENK_BUILD_BENCH=OFF >/dev/null
# VORLENK_JOBS lets the fuzz tree share the machine with other builds, as in build.sh.
cmake --build "$dir" --parallel "${VORLENK_JOBS:-$(nproc)}" --target "$target"
found="$dir/corpus/$target"
mkdir -p "$found"
cd "$dir"
TZ=Europe/Berlin LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  "$found" "$root/tests/fuzz/corpus/$target"
