#!/usr/bin/env bash
# Plays the start of a game in the real window under Xvfb with real mouse events:
# closes the about window of the first launch, drags a pawn onto the first row,
# validates it, quits through the menu's shortcut, and checks the resume file.
# Usage: e2e-xvfb.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

WORK="$(mktemp -d)"
DISPLAY_NO=$(( 120 + $$ % 500 ))
export DISPLAY=":$DISPLAY_NO"
XVFB_PID=""
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

shot() { [ -n "$SHOTS" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png" 2>/dev/null || true; }
fail() { echo "FAIL: $*"; shot failure; exit 1; }

mkdir -p "$WORK/config"
XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!

# The first launch shows the about window over the board; Return presses its Ok.
main_win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' | head -1) || fail "no main window"
sleep 1
about=$(xdotool search --onlyvisible --name 'propos' | head -1 || true)
[ -n "$about" ] || fail "no about window at first launch"
shot 1-about
xdotool windowfocus --sync "$about" key Return
sleep 0.5
xdotool search --onlyvisible --name 'propos' >/dev/null 2>&1 && fail "the about window did not close"

# Canvas coordinates: the board lies under the menu bar, at the bottom of the window.
eval "$(xdotool getwindowgeometry --shell "$main_win")"
OX=$X
OY=$(( Y + HEIGHT - 456 ))
[ "$WIDTH" -eq 266 ] || fail "window width $WIDTH, expected 266"

drag() {
    xdotool mousemove $((OX + $1)) $((OY + $2)); sleep 0.2
    xdotool mousedown 1; sleep 0.1
    xdotool mousemove $((OX + ($1 + $3) / 2)) $((OY + ($2 + $4) / 2)); sleep 0.1
    xdotool mousemove $((OX + $3)) $((OY + $4)); sleep 0.2
    xdotool mouseup 1; sleep 0.6
}
# The lowest pick-area pawn of the first column onto the first hole of the first row.
drag 214 331 82 435
shot 2-row
xdotool mousemove $((OX + 232)) $((OY + 426)); sleep 0.2; xdotool click 1
sleep 3
shot 3-validated

xdotool windowfocus --sync "$main_win" key ctrl+q
for _ in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not quit"
status=0
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -3 "$WORK/app.log")"

PREFS="$WORK/config/Pioncode Prefs.txt"
[ -f "$PREFS" ] || fail "no resume file written"
grep -q '^No Coup :@: 1$' "$PREFS" || fail "the validated row was not recorded: $(grep 'No Coup' "$PREFS")"
# The first attempt row: column 1 holds a colour.
row=$(awk '/^Positions Pions/{getline; print; exit}' "$PREFS")
col1=$(echo "$row" | awk -F'\t' '{print $2}')
[ "$col1" -ge 0 ] 2>/dev/null || fail "no pawn in column 1 of the first attempt: $row"
echo "1 passed, 0 failed"
