#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays whole games in the real window under Xvfb with the keyboard alone, once with a
# QWERTY layout and once with AZERTY (where the top row types & é " ' without Shift)
# when the X server accepts the change of layout:
#  1. first launch: Return closes the about window;
#  2. the digit keys compose a row, Ctrl+Shift+N makes it the code of a new game, the
#     same keys and Return find it: the game is won; Ctrl+Q quits;
#  3. second launch (another skin and pawn set): Return starts a new game, the arrows,
#     Up/Down and Space play on its row, sixteen Returns lose it; Ctrl+Q quits;
#  4. third launch: Return starts the next game and a digit plays on it.
# The resume file written at each quit proves the win and the loss; screenshots show
# the focus ring.
# Usage: e2e-keyboard.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY (":102") pins the display number; otherwise Xvfb takes a free one.
# Exit 77 (skipped) when Xvfb, xdotool or setxkbmap is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
preparer_e2e Xvfb xdotool setxkbmap xdpyinfo
demarrer_xvfb
compte_prive

MAIN=""
# Starts the program on config folder $1 and closes the about window if it shows.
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
# Keys, one at a time: a move refreshes the row, and a key typed meanwhile is ignored.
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
pref() { grep "^$2 :@: " "$1/Pioncode Prefs.txt" | sed "s/^$2 :@: //"; }

play() {
    local layout="$1"; shift
    local row=("$@")
    local config="$WORK/config-$layout"
    mkdir -p "$config"
    setxkbmap -layout "$layout"

    launch "$config"
    keys "${row[@]}"
    shot "$layout-1-row"
    keys ctrl+shift+n
    sleep 2.5
    keys "${row[@]}" Return
    sleep 6
    shot "$layout-2-won"
    quit
    [ "$(pref "$config" 'Partie Gagnee')" = True ] || fail "$layout: the game was not won"
    [ "$(pref "$config" 'No Coup')" = 0 ] || fail "$layout: won on row $(pref "$config" 'No Coup'), not the first"

    # Another look: Chêne or Radial, and the other pawn set.
    local skin=1
    [ "$layout" = fr ] && skin=4
    sed -i -e "s/^No Skin :@: .*/No Skin :@: $skin/" -e "s/^No Pawn :@: .*/No Pawn :@: 0/" "$config/Pioncode Prefs.txt"
    launch "$config"
    keys Return
    sleep 1.5
    keys Right Down Down Left Up space Right Right
    shot "$layout-3-ring"
    # A validation with pegs takes up to 1.5 s; a Return typed meanwhile would be ignored.
    for _ in $(seq 1 16); do xdotool key Return; sleep 1.8; done
    sleep 3
    shot "$layout-4-lost"
    quit
    [ "$(pref "$config" 'Partie Perdue')" = True ] || fail "$layout: the game was not lost"
    [ "$(pref "$config" 'No Coup')" = 15 ] || fail "$layout: lost on row $(pref "$config" 'No Coup'), not the last"

    # Third launch: Return starts again after the loss; the first key plays colour 1.
    launch "$config"
    keys Return
    sleep 1.5
    keys "${row[0]}"
    shot "$layout-5-next"
    quit
    [ "$(pref "$config" 'Partie Perdue')" = False ] || fail "$layout: no new game after the loss"
    [ "$(pref "$config" 'No Coup')" = 0 ] || fail "$layout: the new game is not on its first row"
    local first
    first=$(awk '/^Positions Pions/{getline; print; exit}' "$config/Pioncode Prefs.txt" | awk -F'\t' '{print $2}')
    [ "$first" -ge 0 ] 2>/dev/null || fail "$layout: the key put no pawn on the new row"
}

play us 1 2 3 4
# Some X servers keep their first keymap whatever setxkbmap asks (Xvfb 21.1 here): the
# AZERTY game is then left to the unit tests, which send AZERTY keys with their scan codes.
setxkbmap -layout fr || true
keymap=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null || true)
first_key=$(grep -A3 'key <AE01>' <<<"$keymap" || true)
if [[ "$first_key" == *ampersand* ]]; then
    play fr ampersand eacute quotedbl apostrophe
    echo "2 passed, 0 failed"
else
    echo "1 passed, 0 failed (AZERTY skipped: this X server ignores keymap changes)"
fi
