#!/usr/bin/env bash
# Sets up, builds and starts Pioncode.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
exec "${PIONCODE_BUILD_DIR:-$ROOT/build}/pioncode" "$@"
