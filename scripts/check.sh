#!/usr/bin/env bash
# What a change must pass before it is committed, and what CI checks first: every tracked C++ file in the
# project's format. The build of scripts/test.sh then fails on a warning in our code, and its QmlLint test
# on a lint finding in the views.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "check: the files above are not in the project's format; run clang-format -i on them" >&2
  exit 1
fi
echo "check: ${#files[@]} C++ files in the project's format"
