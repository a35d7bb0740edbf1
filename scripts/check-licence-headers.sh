#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file carries the licence line near its top. Usage: check-licence-headers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
LIGNE='SPDX-License-Identifier: GPL-3.0-or-later'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    fichiers=$(git ls-files)
else
    fichiers=$(find . -path ./build -prune -o -type f -print | sed 's|^\./||')
fi
manquants=0
while IFS= read -r f; do
    case "$f" in
        *.cpp|*.h|*.sh|*.py|*.cmake|CMakeLists.txt|*/CMakeLists.txt|.ci/run) ;;
        *) continue ;;
    esac
    [ -f "$f" ] || continue
    if ! head -n 3 "$f" | grep -qF "$LIGNE"; then
        echo "no licence line: $f"
        manquants=$((manquants + 1))
    fi
done <<< "$fichiers"
[ "$manquants" -eq 0 ] || { echo "$manquants file(s) without the licence line"; exit 1; }
echo "every source file carries the licence line"
