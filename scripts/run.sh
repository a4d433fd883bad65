#!/usr/bin/env bash
# Installs what is missing and builds the application tree in Release.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVORLENK_BUILD_TESTS=OFF
