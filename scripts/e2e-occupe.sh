#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop does to a busy game, in the real window under Xvfb, on a fresh account
# without a runtime folder (the socket goes to a private folder the program makes), with
# DISPLAY given as ":N.0" as some session managers do:
#  1. Shift+Return, then Return 0.5 s later (during the pegs): one attempt validated,
#     the second Return refused; No Coup is 1;
#  2. Return, then digits typed 0.3 s later: they land on the next row, in order;
#  3. a pawn dragged onto the row, then SIGTERM and SIGHUP at once (logind at the end of
#     a session): the resume file holds the pawn;
#  4. launches on ":N" and ":N.0" give one program.
# Usage: e2e-occupe.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY (":73") pins the display number; otherwise Xvfb takes a free one.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing: skipped"; exit 77; }

WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""
PIDS=()
cleanup() {
    for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
demarrer_xvfb
ECRAN="$DISPLAY"
export DISPLAY="$ECRAN.0"

# A new user's account, and no runtime folder: the socket goes to the private temporary
# folder's pioncode-<uid>.
compte_prive --sans-runtime
export QT_QPA_PLATFORM=xcb
PREFS="$HOME/.config/Pioncode Prefs.txt"


launch() {
    "$BIN" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    PIDS+=("$APP_PID")
}
main_window() {
    MAIN_WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' | head -1) || fail "no main window"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN")"
    OX=$X
    OY=$(( Y + HEIGHT - 456 ))
}
close_about() {
    local about
    about=$(xdotool search --onlyvisible --name 'propos' | head -1 || true)
    if [ -n "$about" ]; then
        xdotool windowfocus --sync "$about" key Return
        sleep 0.5
    fi
    xdotool windowfocus --sync "$MAIN_WIN"
}
drag() {
    xdotool mousemove $((OX + $1)) $((OY + $2)); sleep 0.2
    xdotool mousedown 1; sleep 0.1
    xdotool mousemove $((OX + ($1 + $3) / 2)) $((OY + ($2 + $4) / 2)); sleep 0.1
    xdotool mousemove $((OX + $3)) $((OY + $4)); sleep 0.2
    xdotool mouseup 1; sleep 0.6
}
quit() {
    xdotool windowfocus --sync "$MAIN_WIN" key ctrl+q
    wait_end "$APP_PID"
    [ "$STATUS" -eq 0 ] || fail "Ctrl+Q: status $STATUS: $(tail -3 "$WORK/app.log")"
}
line() { grep -a "^$1 :@: " "$PREFS" | head -1 | sed "s/^$1 :@: //"; }
row() { awk -v r="$1" '/^Positions Pions/{for(i=0;i<=r;i++) getline; print; exit}' "$PREFS"; }
# A fresh game each time: the first launch's about window, an empty first row.
fresh() {
    rm -f "$PREFS"
    launch
    main_window
    close_about
}

# 1. Shift+Return, then Return during the pegs. The row repeats a colour, so it cannot win.
fresh
xdotool key --delay 120 1 1 1 1
sleep 0.5
xdotool key shift+Return
sleep 0.5
xdotool key Return
sleep 4
shot 1-shift-return
quit
[ "$(line 'No Coup')" = 1 ] || fail "Shift+Return then Return: No Coup $(line 'No Coup'), expected 1"
[ "$(row 1 | cut -f2-5)" = "$(row 0 | cut -f2-5)" ] || fail "Shift+Return: the row was not copied: $(row 1)"
echo "Shift+Return then Return 0.5 s later: one attempt"

# 2. Digits typed 0.3 s after Return land on the next row.
fresh
xdotool key --delay 120 1 1 1 1
sleep 0.5
xdotool key Return
sleep 0.3
xdotool key --delay 60 2 3 4 5
sleep 4
shot 2-type-ahead
quit
[ "$(line 'No Coup')" = 1 ] || fail "type-ahead: No Coup $(line 'No Coup'), expected 1"
for c in 2 3 4 5; do
    v=$(row 1 | cut -f"$c")
    [ "$v" -ge 0 ] 2>/dev/null || fail "type-ahead: column $((c - 1)) of the next row is empty: $(row 1)"
done
[ "$(row 1 | cut -f2-5 | tr '\t' '\n' | sort -u | wc -l)" -eq 4 ] || fail "type-ahead: four different colours expected: $(row 1)"
echo "digits typed 0.3 s after Return: on the next row"

# 3. A pawn dragged onto the row, then SIGTERM and SIGHUP at once.
fresh
drag 214 331 82 435
shot 3-drag
kill -TERM "$APP_PID"; kill -HUP "$APP_PID"
wait_end "$APP_PID"
[ "$STATUS" -eq 0 ] || fail "TERM+HUP: status $STATUS: $(tail -3 "$WORK/app.log")"
[ -f "$PREFS" ] || fail "TERM+HUP: no resume file"
col1=$(row 0 | cut -f2)
[ "$col1" -ge 0 ] 2>/dev/null || fail "TERM+HUP: the dragged pawn was lost: $(row 0)"
[ "$(find "$HOME/.config" -name '*Pioncode Prefs.txt.*' | wc -l)" -eq 0 ] || fail "TERM+HUP: a temporary file was left"
echo "TERM then HUP after a drag: the pawn kept"

# 4. ":N" and ":N.0": one program. The socket lives in the private folder.
launch
FIRST=$APP_PID
main_window
close_about
DISPLAY="$ECRAN" "$BIN" >>"$WORK/app.log" 2>&1 &
SECOND=$!
PIDS+=("$SECOND")
wait_end "$SECOND"
[ "$STATUS" -eq 0 ] || fail "the launch on $ECRAN ended with status $STATUS"
kill -0 "$FIRST" 2>/dev/null || fail "the first program is gone"
[ "$(stat -c %a "$TMPDIR/pioncode-$(id -u)")" = 700 ] || fail "the socket folder is not private"
[ -S "$TMPDIR/pioncode-$(id -u)/pioncode-$(id -u)" ] || fail "no socket in the private folder"
windows=$(xdotool search --onlyvisible --name '^Pioncode$' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows game windows for $ECRAN and $ECRAN.0"
kill -TERM "$FIRST"
wait_end "$FIRST"
[ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS"
[ -e "$TMPDIR/pioncode-$(id -u)/pioncode-$(id -u)" ] && fail "the socket was left behind"
echo "$ECRAN and $ECRAN.0: one program"
echo "1 passed, 0 failed"
