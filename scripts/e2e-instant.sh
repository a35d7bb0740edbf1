#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# In the real window under Xvfb, with real mouse and key events: a second drag begun
# 30 ms after a drop lands too, the reveal question answered with Escape leaves the game
# in progress, and the message box sits over the main window, wholly on screen.
# Usage: e2e-instant.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY=N (or :N, as the other end-to-end scripts take it) uses display :N
# instead of one that Xvfb picks.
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
compte_prive

mkdir -p "$WORK/config"
XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!

main_win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' | head -1) || fail "no main window"
sleep 1
about=$(xdotool search --onlyvisible --name 'propos' | head -1 || true)
[ -n "$about" ] || fail "no about window at first launch"
# Escape in the about window presses its Ok.
xdotool windowfocus --sync "$about" key Escape
sleep 0.5
xdotool search --onlyvisible --name 'propos' >/dev/null 2>&1 && fail "Escape did not close the about window"

eval "$(xdotool getwindowgeometry --shell "$main_win")"
OX=$X
OY=$(( Y + HEIGHT - 456 ))
[ "$WIDTH" -eq 266 ] || fail "window width $WIDTH, expected 266"

# Two quick drags of the lowest pick-area pawn (a copy stays there after each drop):
# onto columns 1 and 2 of the first row, the second pressed 30 ms after the first drop.
xdotool mousemove $((OX + 214)) $((OY + 331)); sleep 0.2
xdotool mousedown 1; sleep 0.05
xdotool mousemove $((OX + 150)) $((OY + 380)); sleep 0.02
xdotool mousemove $((OX + 82)) $((OY + 435)); sleep 0.05
xdotool mouseup 1
sleep 0.03
xdotool mousemove $((OX + 214)) $((OY + 331)) mousedown 1
sleep 0.02
xdotool mousemove $((OX + 160)) $((OY + 380)); sleep 0.02
xdotool mousemove $((OX + 104)) $((OY + 435)); sleep 0.05
xdotool mouseup 1
sleep 0.6
shot 1-two-drags

# The reveal question, answered with Escape: the game goes on.
xdotool windowfocus --sync "$main_win" key ctrl+u
box=""
for _ in $(seq 1 50); do
    box=$(xdotool search --onlyvisible --name '^$' 2>/dev/null | while read -r w; do
        [ "$w" = "$main_win" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$WIDTH" -gt 100 ] && [ "$HEIGHT" -gt 50 ] && [ "$WIDTH" -lt 1024 ] && echo "$w" && break
    done || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no reveal question"
shot 2-reveal-question
eval "$(xdotool getwindowgeometry --shell "$box")"
BX=$X BY=$Y BW=$WIDTH BH=$HEIGHT
eval "$(xdotool getwindowgeometry --shell "$main_win")"
SW=1024 SH=768
[ "$BX" -ge 0 ] && [ "$BY" -ge 0 ] && [ $((BX + BW)) -le $SW ] && [ $((BY + BH)) -le $SH ] || fail "message box off screen at $BX,$BY ${BW}x$BH"
# Over the main window: centred on it as far as the screen's edges allow.
MCX=$((X + WIDTH / 2)) MCY=$((Y + HEIGHT / 2))
[ "$BX" -le "$MCX" ] && [ "$MCX" -le $((BX + BW)) ] && [ "$BY" -le "$MCY" ] && [ "$MCY" -le $((BY + BH)) ] \
    || fail "message box at $BX,$BY ${BW}x$BH is not over the main window's centre $MCX,$MCY"
xdotool windowfocus --sync "$box" key Escape
sleep 1
shot 3-after-escape

xdotool windowfocus --sync "$main_win" key ctrl+q
for _ in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not quit"
status=0
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$WORK/app.log")"

PREFS="$WORK/config/Pioncode Prefs.txt"
[ -f "$PREFS" ] || fail "no resume file written"
grep -q '^Partie Perdue :@: False$' "$PREFS" || fail "Escape gave the game up"
grep -q '^No Coup :@: 0$' "$PREFS" || fail "the game moved on: $(grep 'No Coup' "$PREFS")"
row=$(awk '/^Positions Pions/{getline; print; exit}' "$PREFS")
col1=$(echo "$row" | awk -F'\t' '{print $2}')
col2=$(echo "$row" | awk -F'\t' '{print $3}')
[ "$col1" -ge 0 ] 2>/dev/null || fail "the first drag was lost: $row"
[ "$col2" -ge 0 ] 2>/dev/null || fail "the drag 30 ms after a drop was lost: $row"
echo "1 passed, 0 failed"
