#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building Pioncode needs (Debian 12 packages), then configures and
# builds it in build/. Quiet and quick when everything is already there.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PIONCODE_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
    build-essential cmake clang-14
    qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n
    qt6-qpa-plugins libgl-dev qt6-svg-dev pkgconf libxcb1-dev
    desktop-file-utils appstream libxml2-utils man-db
    libbenchmark-dev
    xvfb xauth xdotool imagemagick x11-utils sox
    at-spi2-core python3-pyatspi python3-xlib
    fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" -j"$(nproc 2>/dev/null || echo 2)"
