#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a game as a blind player would, under Xvfb with the real accessibility bus: the
# program runs with AT-SPI on, on a private D-Bus session, and scripts/e2e-lecteur-ecran.py
# reads everything through AT-SPI alone (pyatspi) while it types with xdotool:
#  1. the about window of the first launch: every control named, the links are links;
#  2. a game whose code is typed first (digits, then Ctrl+Shift+N), played in three rows:
#     the focused hole, the row being composed, each row's answer as it is told, the
#     control window's answer and the cheating picture, and the win;
#  3. the new-game and preferences dialogs: every control named, the menus by their labels.
# Usage: e2e-lecteur-ecran.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY (":102") pins the display number; otherwise Xvfb takes a free one.
# Exit 77 (skipped) when Xvfb, xdotool, D-Bus, the AT-SPI bus or pyatspi is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
LANCEUR=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3
for tool in Xvfb xdotool xdpyinfo dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
[ -x "$LANCEUR" ] || { echo "at-spi2-core missing: skipped"; exit 77; }
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi missing: skipped"; exit 77; }

WORK="$(mktemp -d)"
XVFB_PID=""
BUS_PID=""
LANCEUR_PID=""
cleanup() {
    [ -n "$LANCEUR_PID" ] && kill "$LANCEUR_PID" 2>/dev/null || true
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
demarrer_xvfb
compte_prive

# A session bus of our own, and the accessibility bus that it hands out.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$WORK/bus" 4>"$WORK/bus.pid"
BUS_PID="$(head -1 "$WORK/bus.pid")"
DBUS_SESSION_BUS_ADDRESS="$(head -1 "$WORK/bus")"
export DBUS_SESSION_BUS_ADDRESS
"$LANCEUR" --launch-immediately >"$WORK/lanceur.log" 2>&1 &
LANCEUR_PID=$!
for _ in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
    || { echo "FAIL: the accessibility bus did not start: $(tail -3 "$WORK/lanceur.log")"; exit 1; }

mkdir -p "$WORK/config"
export XDG_CONFIG_HOME="$WORK/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
"$PYTHON" "$(dirname "${BASH_SOURCE[0]}")/e2e-lecteur-ecran.py" "$BIN" "$WORK" "$SHOTS"
