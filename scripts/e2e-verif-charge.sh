#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The silent daily update check at launch, on a machine whose every core is busy, against
# a proxy that takes the connection and never answers: the check must reach it within
# seconds of the launch, and give it up, connection closed, at its 20 s deadline; the
# game shows nothing of it and ends normally.
# Usage: e2e-verif-charge.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# Exit 77 (skipped) when Xvfb, xdotool or python3 is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
ICI="$(dirname "${BASH_SOURCE[0]}")"
. "$ICI/xvfb-commun.sh"
preparer_e2e Xvfb xdotool xdpyinfo python3
CHARGE=()
SERVEUR_PID=""
arreter() {
    local p
    for p in "${CHARGE[@]}"; do kill "$p" 2>/dev/null || true; done
    [ -n "$SERVEUR_PID" ] && kill "$SERVEUR_PID" 2>/dev/null || true
    nettoyer_e2e
}
trap arreter EXIT
demarrer_xvfb

# A new user's own folders: no other game of this user takes the launch over.
compte_prive
export QT_QPA_PLATFORM=xcb
PREFS="$HOME/.config/Pioncode Prefs.txt"

# A first launch writes the resume file; it then says the last launch was days ago, with
# the daily check on and no donation reminder to hold start-up.
"$BIN" >"$WORK/premier.log" 2>&1 &
APP_PID=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' >/dev/null || fail "no main window at first launch"
kill -TERM "$APP_PID"
wait_end "$APP_PID"
APP_PID=""
[ -f "$PREFS" ] || fail "no resume file after the first launch"
sed -i -e 's/^Date Launch :@: .*/Date Launch :@: 2020-01-01 12:00:00/' \
       -e 's/^Auto Check Update :@: .*/Auto Check Update :@: True/' \
       -e 's/^Deja Envoye Don 02 :@: .*/Deja Envoye Don 02 :@: True/' "$PREFS"

python3 "$ICI/serveur-muet.py" "$WORK/serveur.log" &
SERVEUR_PID=$!
for _ in $(seq 1 50); do grep -q '^port ' "$WORK/serveur.log" 2>/dev/null && break; sleep 0.1; done
PORT=$(awk '/^port /{print $2; exit}' "$WORK/serveur.log")
[ -n "$PORT" ] || fail "the silent server did not start"
export http_proxy="http://127.0.0.1:$PORT" https_proxy="http://127.0.0.1:$PORT"
export HTTP_PROXY="$http_proxy" HTTPS_PROXY="$https_proxy"
unset no_proxy NO_PROXY

# Two busy processes a core, for the whole launch and check.
for _ in $(seq 1 $((2 * $(nproc)))); do
    ( exec yes >/dev/null ) &
    CHARGE+=($!)
done

maintenant() { python3 -c 'import time; print(f"{time.monotonic():.3f}")'; }
LANCE=$(maintenant)
"$BIN" >"$WORK/app.log" 2>&1 &
APP_PID=$!

# The connection, within seconds of the launch whatever the load.
for _ in $(seq 1 150); do grep -q '^accept ' "$WORK/serveur.log" && break; sleep 0.1; done
ACCEPTE=$(awk '/^accept /{print $2; exit}' "$WORK/serveur.log")
[ -n "$ACCEPTE" ] || fail "the check never reached the server within 15 s under load: $(tail -3 "$WORK/app.log")"
# Then given up at its deadline: connection closed.
for _ in $(seq 1 300); do grep -q '^close ' "$WORK/serveur.log" && break; sleep 0.1; done
FERME=$(awk '/^close /{print $2; exit}' "$WORK/serveur.log")
[ -n "$FERME" ] || fail "the check's connection was still open 30 s after it began"
shot apres-delai
read -r ATTENTE OUVERTE < <(python3 -c "print(f'{$ACCEPTE - $LANCE:.1f} {$FERME - $ACCEPTE:.1f}')")
python3 -c "import sys; sys.exit(0 if $FERME - $LANCE >= 19.5 else 1)" \
    || fail "the check gave up before its deadline ($OUVERTE s open, $ATTENTE s after launch)"
python3 -c "import sys; sys.exit(0 if $FERME - $ACCEPTE <= 23 else 1)" \
    || fail "the check outlived its deadline: $OUVERTE s open"

for p in "${CHARGE[@]}"; do kill "$p" 2>/dev/null || true; done
CHARGE=()
# A silent check says nothing of its failure: the game is alone on screen and ends well.
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during the check: $(tail -5 "$WORK/app.log")"
[ "$(xdotool search --onlyvisible --class pioncode 2>/dev/null | wc -l)" -eq 1 ] || fail "a window other than the game is up"
kill -TERM "$APP_PID"
wait_end "$APP_PID"
APP_PID=""
[ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS"
echo "PASS: connected $ATTENTE s after launch under load, given up after $OUVERTE s"
