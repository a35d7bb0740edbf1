#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The record of finished games and the control window's count, in the real window under
# Xvfb, played with the keyboard alone:
#  1. first launch: 1 2 3 4 then Ctrl+Shift+N make the code; 1 1 1 1 misses it, 1 2 3 4
#     finds it on the second row; Ctrl+Q quits, and "Pioncode Stats.txt" holds one game
#     won in 2 rows;
#  2. second launch: Return starts a new game, one row is played, Ctrl+J opens the
#     control window with its count; Ctrl+Q quits.
# Usage: e2e-bilan.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
preparer_e2e Xvfb xdotool xdpyinfo
demarrer_xvfb
compte_prive

MAIN=""
launch() {
    XDG_CONFIG_HOME="$1" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    MAIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' | head -1) || fail "no main window"
    sleep 1.5
    local about
    about=$(xdotool search --onlyvisible --name 'propos' | head -1 || true)
    if [ -n "$about" ]; then
        xdotool windowfocus --sync "$about" key Return
        sleep 0.5
    fi
    xdotool windowfocus --sync "$MAIN"
}
keys() { xdotool key --delay 300 "$@"; sleep 0.3; }
quit() {
    xdotool windowfocus --sync "$MAIN" key ctrl+q
    for _ in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$APP_PID" 2>/dev/null && fail "the program did not quit"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$WORK/app.log")"
}
stat() { grep "^4-6-0 $2 :@: " "$1/Pioncode Stats.txt" | sed "s/^4-6-0 $2 :@: //"; }

config="$WORK/config"
mkdir -p "$config"
launch "$config"
keys 1 2 3 4
keys ctrl+shift+n
sleep 2.5
keys 1 1 1 1 Return
sleep 3
keys 1 2 3 4 Return
sleep 6
shot "1-won-in-two"
quit
[ -f "$config/Pioncode Stats.txt" ] || fail "no statistics file"
[ "$(stat "$config" Jouees)" = 1 ] || fail "games played: $(stat "$config" Jouees)"
[ "$(stat "$config" Gagnees)" = 1 ] || fail "games won: $(stat "$config" Gagnees)"
[ "$(stat "$config" Meilleur)" = 2 ] || fail "fewest rows: $(stat "$config" Meilleur)"
[ "$(stat "$config" 'Coups Gagnees')" = 2 ] || fail "rows of the wins: $(stat "$config" 'Coups Gagnees')"

launch "$config"
keys Return
sleep 1.5
keys 1 2 3 4 Return
sleep 3
# A key pressed while the row's pegs are still being laid is refused: try again until
# the window is there.
ctrl=""
for _ in $(seq 1 10); do
    ctrl=$(xdotool search --onlyvisible --name '^Contr' | head -1 || true)
    [ -n "$ctrl" ] && break
    xdotool windowfocus --sync "$MAIN" key ctrl+j
    sleep 1.5
done
[ -n "$ctrl" ] || fail "no control window"
shot "2-control-count"
xdotool windowfocus --sync "$MAIN"
quit
[ "$(stat "$config" Jouees)" = 1 ] || fail "the unfinished game was counted"
echo "1 passed, 0 failed"
