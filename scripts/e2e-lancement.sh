#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of each launch is told to its launcher (startup notification: a "remove"
# message with the launch's DESKTOP_STARTUP_ID on the root window), so that no busy
# cursor waits for a launch handed over to the running game. Two Xvfb displays, A and B,
# one account, one listener on each root window as a launcher listens:
#  1. the game launched on A: Qt tells its ID when the window first shows;
#  2. a second launch on A, handed over: its ID (with a space and a quote) is told on A;
#  3. a third launch on B, handed over to the game on A: the game tells its ID on A,
#     and the launch itself tells it on B, its launcher's display.
# Usage: e2e-lancement.sh PIONCODE_BINARY
# Exit 77 (skipped) when Xvfb, xdotool or python3-xlib is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
PYTHON=/usr/bin/python3
ICI="$(dirname "${BASH_SOURCE[0]}")"
. "$ICI/xvfb-commun.sh"
preparer_e2e Xvfb xdotool xdpyinfo "$PYTHON"
"$PYTHON" -c 'import Xlib' 2>/dev/null || { echo "python3-xlib missing: skipped"; exit 77; }
ECOUTES=()
XVFB_A=""
fin() {
    for p in "${ECOUTES[@]}"; do kill "$p" 2>/dev/null || true; done
    [ -n "$XVFB_A" ] && kill "$XVFB_A" 2>/dev/null || true
    nettoyer_e2e
}
trap fin EXIT

demarrer_xvfb
A="$DISPLAY"
XVFB_A="$XVFB_PID"
# The second server writes its number in a new file, never read half-written.
rm -f "$WORK/display"
demarrer_xvfb
B="$DISPLAY"

compte_prive
unset XDG_ACTIVATION_TOKEN
export QT_QPA_PLATFORM=xcb

ecouter() {
    DISPLAY="$1" "$PYTHON" "$ICI/e2e-lancement.py" 60 >"$WORK/ecoute-$2" 2>&1 &
    ECOUTES+=($!)
    for _ in $(seq 1 100); do grep -q '^ready' "$WORK/ecoute-$2" && return; sleep 0.05; done
    fail "the listener on $1 did not start: $(cat "$WORK/ecoute-$2")"
}
# entendu WHERE ID: the listener on WHERE got "remove" for ID (within 5 s).
entendu() {
    for _ in $(seq 1 50); do
        grep -qxF "remove	$2" "$WORK/ecoute-$1" && return 0
        sleep 0.1
    done
    return 1
}
ecouter "$A" A
ecouter "$B" B

# 1. The game on A.
DISPLAY="$A" DESKTOP_STARTUP_ID="premier-lancement_TIME1000" "$BIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!
DISPLAY="$A" timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' >/dev/null || fail "no main window"
entendu A "premier-lancement_TIME1000" || fail "the first launch's ID was never told: $(cat "$WORK/ecoute-A")"
echo "the game's own launch: told by Qt as its window showed"

# 2. A second launch on A, handed over.
DISPLAY="$A" DESKTOP_STARTUP_ID='menu 2 "pioncode"_TIME2000' "$BIN" >>"$WORK/app.log" 2>&1 &
SECOND=$!
wait_end "$SECOND"
[ "$STATUS" -eq 0 ] || fail "the second launch ended with status $STATUS: $(tail -3 "$WORK/app.log")"
entendu A 'menu 2 "pioncode"_TIME2000' || fail "the second launch's ID was never told on A: $(cat "$WORK/ecoute-A")"
echo "a launch handed over on the game's display: told"

# 3. A third launch on B, handed over to the game on A.
DISPLAY="$B" DESKTOP_STARTUP_ID="autre-ecran_TIME3000" "$BIN" >>"$WORK/app.log" 2>&1 &
TROISIEME=$!
wait_end "$TROISIEME"
[ "$STATUS" -eq 0 ] || fail "the launch on B ended with status $STATUS: $(tail -3 "$WORK/app.log")"
entendu B "autre-ecran_TIME3000" || fail "the launch on B did not tell its own display: $(cat "$WORK/ecoute-B")"
entendu A "autre-ecran_TIME3000" || fail "the game did not tell the ID it received: $(cat "$WORK/ecoute-A")"
kill -0 "$APP_PID" 2>/dev/null || fail "the game is gone"
windows=$(DISPLAY="$B" xdotool search --onlyvisible --name '^Pioncode$' 2>/dev/null | wc -l || true)
[ "$windows" -eq 0 ] || fail "a window opened on B"
echo "a launch handed over from another display: told on both"

kill -TERM "$APP_PID"
wait_end "$APP_PID"
APP_PID=""
[ "$STATUS" -eq 0 ] || fail "the game ended with status $STATUS"
echo "1 passed, 0 failed"
