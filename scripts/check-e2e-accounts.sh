#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every end-to-end script runs the program on a new user's account of its own: it calls
# compte_prive (xvfb-commun.sh) before it first starts the program, and sets no home or
# runtime folder of its own besides. A launch on the user's own folders could be handed
# over to a game the user is playing, or to another test.
# Usage: check-e2e-accounts.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"
fautes=0
for f in scripts/e2e-*.sh; do
    compte=$(grep -n '^compte_prive\b' "$f" | head -1 | cut -d: -f1 || true)
    # The first line that runs the program or hands it to a helper, past BIN="$1".
    lance=$(grep -n '"\$BIN"' "$f" | grep -v 'BIN="\$1"' | head -1 | cut -d: -f1 || true)
    if [ -z "$compte" ]; then
        echo "$f: no compte_prive"
        fautes=$((fautes + 1))
    elif [ -n "$lance" ] && [ "$lance" -lt "$compte" ]; then
        echo "$f: the program starts on line $lance, before compte_prive on line $compte"
        fautes=$((fautes + 1))
    fi
    if grep -nE '^[^#]*\b(export +)?(HOME|XDG_RUNTIME_DIR|TMPDIR)=' "$f"; then
        echo "$f: sets a home, runtime or temporary folder of its own"
        fautes=$((fautes + 1))
    fi
done
[ "$fautes" -eq 0 ] || { echo "$fautes fault(s) in the end-to-end scripts' accounts"; exit 1; }
echo "every end-to-end script runs the program on an account of its own"
