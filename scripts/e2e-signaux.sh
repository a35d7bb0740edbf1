#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Termination signals in the real program under Xvfb, on a fresh account with a private
# runtime folder:
#  1. SIGTERM at several moments of start-up (0 to 300 ms after the launch, as soon as
#     Qt's X11 plugin is mapped, as soon as the socket is bound): the program ends with
#     status 0 and leaves no socket (nor lock) in the runtime folder. Only a TERM that
#     came before the program's first line could run (the dynamic loader still at work)
#     may end it by the signal itself: it has made nothing yet. Once the X11 plugin is
#     mapped main() is running, so status 0 is required from then on.
#  2. The resume file cannot be written (a folder in its place, or a read-only config
#     folder for a user who is not root): one SIGTERM ends the game within seconds, with
#     status 1, one line on stderr and no socket left; no box waits for a second signal.
# Usage: e2e-signaux.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY=N (or :N) uses display :N instead of one that Xvfb picks.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
preparer_e2e Xvfb xdotool xdpyinfo
demarrer_xvfb

compte_prive
export QT_QPA_PLATFORM=xcb
PREFS="$HOME/.config/Pioncode Prefs.txt"
SOCKET="$XDG_RUNTIME_DIR/pioncode-$(id -u)"

# The program has main() running: Qt's X11 plugin is mapped (the application object
# loads it), or the TERM handler is in.
demarre() {
    local pid="$1" masque
    grep -q 'libqxcb' "/proc/$pid/maps" 2>/dev/null && return 0
    masque=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$masque" ] && (( (16#$masque >> 14) & 1 ))
}
# What the runtime folder holds, besides nothing.
reste() { find "$XDG_RUNTIME_DIR" -mindepth 1 -printf '%f ' 2>/dev/null; }

# kill_at HOW: launches the program, sends TERM at the moment HOW names ("N" milliseconds
# after the launch, "plugin" once the X11 plugin is mapped, "socket" once the socket is
# bound), and checks how it ended.
kill_at() {
    local quand="$1" debut=0
    "$BIN" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    case "$quand" in
    plugin) for _ in $(seq 1 5000); do grep -q libqxcb "/proc/$APP_PID/maps" 2>/dev/null && break; done ;;
    socket) for _ in $(seq 1 5000); do [ -S "$SOCKET" ] && break; sleep 0.001; done
            [ -S "$SOCKET" ] || fail "TERM at $quand: no socket was ever bound" ;;
    0) ;;
    *) sleep "$(printf '0.%03d' "$quand")" ;;
    esac
    demarre "$APP_PID" && debut=1
    kill -TERM "$APP_PID" 2>/dev/null || true
    wait_end "$APP_PID"
    APP_PID=""
    if [ "$STATUS" -ne 0 ]; then
        [ "$debut" -eq 0 ] && [ "$STATUS" -eq 143 ] ||
            fail "TERM at $quand (main running: $debut): status $STATUS: $(tail -3 "$WORK/app.log")"
    fi
    [ -z "$(reste)" ] || fail "TERM at $quand: left in the runtime folder: $(reste)"
    echo "TERM at $quand: status $STATUS (main running: $debut), nothing left"
    RUNNING=$((RUNNING + debut))
}

# 1. TERM during start-up, at fixed moments and at the two that matter.
RUNNING=0
for quand in 0 50 100 150 200 300 plugin socket plugin socket; do
    kill_at "$quand"
done
# Moments in main() were really met (the plugin and socket rows at least).
[ "$RUNNING" -ge 4 ] || fail "only $RUNNING launches got the TERM with main() running"

# 2. The resume file cannot be written when TERM comes.
"$BIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' >/dev/null || fail "no main window"
sleep 1
if [ "$(id -u)" -eq 0 ]; then
    # root writes anywhere: a folder where the file goes stops the write all the same.
    rm -f "$PREFS"
    mkdir -p "$PREFS"
else
    chmod 0555 "$HOME/.config"
fi
shot ecriture-impossible
kill -TERM "$APP_PID"
wait_end "$APP_PID"
APP_PID=""
chmod 0755 "$HOME/.config"
[ "$STATUS" -eq 1 ] || fail "unwritable resume file: status $STATUS, expected 1: $(tail -3 "$WORK/app.log")"
lignes=$(grep -c '^pioncode: ' "$WORK/app.log" || true)
[ "$lignes" -eq 1 ] || fail "unwritable resume file: $lignes lines on stderr: $(cat "$WORK/app.log")"
grep -q 'could not be saved' "$WORK/app.log" || fail "unwritable resume file: not told: $(cat "$WORK/app.log")"
[ -z "$(reste)" ] || fail "unwritable resume file: left in the runtime folder: $(reste)"
echo "TERM with an unwritable resume file: status 1, one line on stderr, nothing left"
echo "1 passed, 0 failed"
