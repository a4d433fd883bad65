#!/usr/bin/env bash
# Builds the two executables in Release with Debian's hardening flags and makes the Debian package,
# build/package/vorlenk_<version>_<arch>.deb (with its -dbgsym package beside it), then checks them:
# the package test on the unpacked package (with the launchers and the metainfo validated), and lintian
# on every package made, which fails the script on any error or warning.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir="$root/build/package"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# What a Debian package build passes the compiler and linker: fortified functions, stack protection,
# read-only relocations bound at start. CMake reads them from the environment when it first configures.
export DEB_BUILD_MAINT_OPTIONS="${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS
# Flags are read only into a new cache, so a tree configured without them starts again.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q -- "-D_FORTIFY_SOURCE" "$dir/CMakeCache.txt"; then
  rm -f "$dir/CMakeCache.txt"
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLENK_BUILD_TESTS=OFF -DVORLENK_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --parallel "${VORLENK_JOBS:-$(nproc)}"
rm -f "$dir"/*.deb "$dir"/*.ddeb
(cd "$dir" && cpack -G DEB -B "$dir")
deb=$(ls "$dir"/vorlenk_*.deb)
echo "package: $deb"
cmake -DBUILD_DIR="$dir" -DSOURCE_DIR="$root" -DROOT="$dir/package-root" -DVORLENK_DEB="$deb" \
  -P "$root/tests/package/InstallCheck.cmake"
echo "package test: passed"
packages=("$dir"/*.deb "$dir"/*.ddeb)
for package in "${packages[@]}"; do
  echo "lintian $(basename "$package"):"
  if ! lintian --info --display-info --fail-on error,warning "$package"; then
    echo "lintian: $(basename "$package") has errors or warnings"
    exit 1
  fi
done
echo "lintian: no errors or warnings in ${#packages[@]} packages"
