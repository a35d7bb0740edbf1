#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In the real program under Xvfb: a launch that does not check for updates maps nothing
# of Qt Network; Édition ▸ Vérifier les mises à jour… loads the network module (and Qt
# Network with it), and the check's failure is told without ending the game. The request
# goes to a proxy on a closed local port, never out to the network.
# Usage: e2e-reseau.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY=N (or :N) uses display :N instead of one that Xvfb picks.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
demarrer_xvfb

# A new user's account, and no way out: every request goes to a proxy nobody listens to.
compte_prive
export http_proxy=http://127.0.0.1:1 https_proxy=http://127.0.0.1:1 HTTP_PROXY=http://127.0.0.1:1 HTTPS_PROXY=http://127.0.0.1:1
unset no_proxy NO_PROXY
export QT_QPA_PLATFORM=xcb

# The libraries of the network stack the process has mapped, one a line.
reseau_mappe() { grep -oE '[^ /]*(libQt6Network|pioncode_reseau)[^ ]*' "/proc/$APP_PID/maps" | sort -u || true; }

"$BIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!

main_win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' | head -1) || fail "no main window"
sleep 1
about=$(xdotool search --onlyvisible --name 'propos' | head -1 || true)
[ -n "$about" ] || fail "no about window at first launch"
xdotool windowfocus --sync "$about" key Return
sleep 0.5
xdotool search --onlyvisible --name 'propos' >/dev/null 2>&1 && fail "the about window did not close"
shot lance

avant=$(reseau_mappe)
[ -z "$avant" ] || fail "the launch has mapped the network stack already: $avant"

# Édition, then its fourth item, Vérifier les mises à jour…
eval "$(xdotool getwindowgeometry --shell "$main_win")"
xdotool mousemove $((X + 84)) $((Y + 8)) click 1
sleep 0.7
shot menu
xdotool mousemove $((X + 160)) $((Y + 97)) click 1

apres=""
for _ in $(seq 1 50); do
    apres=$(reseau_mappe)
    grep -q libQt6Network <<<"$apres" && grep -q pioncode_reseau <<<"$apres" && break
    sleep 0.1
done
grep -q libQt6Network <<<"$apres" || fail "the update check did not map Qt Network: $apres"
grep -q pioncode_reseau <<<"$apres" || fail "the update check did not load the network module: $apres"

# The failure is told in a message box over the game, which goes on.
for _ in $(seq 1 100); do
    [ "$(xdotool search --onlyvisible --class pioncode 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
done
shot verification
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during the check: $(tail -5 "$WORK/app.log")"
[ "$(xdotool search --onlyvisible --class pioncode 2>/dev/null | wc -l)" -ge 2 ] || fail "no message after the check"
xdotool key Return
sleep 0.5

kill -TERM "$APP_PID"
wait_end "$APP_PID"
APP_PID=""
[ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS: $(tail -5 "$WORK/app.log")"
echo "PASS: nothing of the network at launch ($(echo $apres | tr '\n' ' ') after the check)"
