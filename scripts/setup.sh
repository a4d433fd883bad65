#!/usr/bin/env bash
# Installs every package the build, the application and the tests need on Debian 12.
# Idempotent: quick when nothing is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config clang-format
  # The sanitizer tree of the tests is compiled by Clang (with its sanitizer runtimes), in half GCC's time.
  clang libclang-rt-14-dev
  # The Release program is linked with LLD, which lays out the code a start runs together.
  lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  # lrelease, which compiles the English plural forms of the counted texts.
  qt6-l10n-tools
  qt6-declarative-dev qt6-5compat-dev qt6-svg-dev qt6-httpserver-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qtquick-window qml6-module-qtquick-templates
  qml6-module-qtqml-workerscript qml6-module-qt5compat-graphicaleffects
  # The QtQml module's own type descriptions, which qmllint reads for the views.
  qml6-module-qtqml qml6-module-qtqml-models
  qcoro-qt6-dev qtkeychain-qt6-dev
  libsqlite3-dev libicu-dev libical-dev libx11-dev libxcb1-dev libsimdjson-dev libfontconfig-dev
  # Whether a Wayland compositor has a seat is asked before Qt connects (the input method needs one).
  libwayland-dev
  fonts-opendyslexic dbus-daemon xvfb xdotool appstream
  # The fonts the window tests and journeys draw with (tests/fonts/TestFonts.conf.in names their folders),
  # and the sans-serif faces of the other common desktops, which the fixed-size windows are laid out in too.
  # The colour emoji face is the one titles draw their emoji in; VL Gothic is the Japanese desktop's face.
  fonts-dejavu-core fonts-dejavu-extra fonts-noto-core fonts-cantarell fonts-noto-color-emoji fonts-vlgothic
  # The accessibility journey reads the window as a screen reader does, over the AT-SPI bus.
  at-spi2-core python3-pyatspi
  # The manual pages are made from the programs' --help; the package test validates the launchers.
  help2man desktop-file-utils
  # scripts/package.sh checks every package it makes with lintian.
  lintian
  # The icon's sizes are rendered from its drawing when the tree is built.
  librsvg2-bin
  # The panel journeys' desktop: a window manager and a panel with a taskbar and a tray, and xprop to
  # read what the windows tell the window manager.
  openbox tint2 x11-utils
  # The Wayland journey: a compositor nested in the journeys' X server, and Qt's Wayland platform.
  weston qt6-wayland
  googletest libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
# npm fetches the front-end assets below; Debian's package only when no npm is on the machine already.
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The front-end assets pinned in package-lock.json (the outline icons the build copies into resources),
# fetched again only when the lock file is newer than what is installed.
root=$(cd "$(dirname "$0")/.." && pwd)
installed="$root/node_modules/.package-lock.json"
if [ ! -f "$installed" ] || [ "$root/package-lock.json" -nt "$installed" ]; then
  echo "setup: installing the npm packages of package-lock.json"
  (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
fi
