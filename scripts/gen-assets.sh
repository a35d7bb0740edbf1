#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the asset generator and rewrites the pictures and sounds of resources/.
# Run it after changing anything under tools/assetgen, then commit resources/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PIONCODE_ASSETS_BUILD_DIR:-$ROOT/build-assets}"

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" --target regenerate_resources -j"$(nproc 2>/dev/null || echo 2)"
