#!/usr/bin/env bash
# Installs what is missing, builds the application in Release and starts it on the local workspace
# (~/.local/share/Vorlenk/prod/vorlenk.sqlite; no account needed). Arguments go to the program, e.g.
# scripts/run.sh --ephemeral for a throw-away workspace in memory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVORLENK_BUILD_TESTS=OFF
exec "$root/build/release/Vorlenk/vorlenk" "$@"
