#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The board enlarged with the keyboard, in the real window under Xvfb (a tall screen):
#  1. a game in progress opens at 100 %: the window is 266 pixels wide;
#  2. Ctrl+Plus twice: 532 pixels wide; a pawn dragged from the pick area at that size
#     lands in the hole it is dropped on; Ctrl+Q quits and the resume file says 200;
#  3. the next launch opens at 200 %; Ctrl+0 brings it back to 266 pixels.
# Usage: e2e-zoom.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY (":103") pins the display number; otherwise Xvfb takes a free one.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail

BIN="$1"
SHOTS="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
preparer_e2e Xvfb xdotool xdpyinfo

# 300 % needs 1368 pixels of board under the menu bar.
XVFB_ECRAN=1280x1500x24 demarrer_xvfb

compte_prive
mkdir -p "$HOME/.config"
export QT_QPA_PLATFORM=xcb
PREFS="$HOME/.config/Pioncode Prefs.txt"

# A game on its first row, 4 holes (columns 1 to 4), 6 colours, its pick area where the
# script knows it: colour 3 at (241, 294).
T=$'\t'
{
    printf '%s\n' "Date Launch :@: $(date '+%Y-%m-%d %H:%M:%S')" "Deja Envoye Don 02 :@: True" \
        "Auto Check Update :@: False" "Vol Son :@: 80" "Fenetre Win :@: 20,20,266,456" "Fenetre Ctrl Ouv :@: False" \
        "Fichier Partie :@: " "Nb Trous :@: 4" "Nb Couleurs :@: 6" "No Niveau :@: 0" "Option Sons :@: False" \
        "No Skin :@: 0" "No Pawn :@: 1" "No Coup :@: 0" "Partie Gagnee :@: False" "Partie Perdue :@: False" \
        "Joueur a Triche :@: False" \
        "Couleurs Pions :@: 0${T}1${T}2${T}3${T}4${T}5${T}6${T}7${T}8${T}9${T}10${T}11" \
        "Coord Pions Pioche :@: 0,210,327${T}1,241,327${T}2,210,294${T}3,241,294${T}4,210,261${T}5,241,261" \
        "Cases Checked :@: False${T}False${T}False${T}False${T}False${T}False" \
        "Combinaison :@: -2${T}0${T}1${T}2${T}3${T}-2" "Positions Pions :@: True"
    for _ in $(seq 0 15); do printf -- '-2\t-1\t-1\t-1\t-1\t-2\t-2\t-1\t-1\t-1\t-1\t-2\n'; done
} >"$PREFS"

line() { grep -a "^$1 :@: " "$PREFS" | head -1 | sed "s/^$1 :@: //"; }
# Field c (0 to 5) of board row r.
hole() { awk -v r="$1" '/^Positions Pions/{for(i=0;i<=r;i++) getline; print; exit}' "$PREFS" | cut -f$(($2 + 1)); }
launch() {
    "$BIN" >>"$WORK/app.log" 2>&1 &
    APP_PID=$!
    MAIN_WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pioncode$' | head -1) || fail "no main window"
    sleep 1
    xdotool search --onlyvisible --name 'propos' >/dev/null 2>&1 && fail "a window opened over the game"
    xdotool windowfocus --sync "$MAIN_WIN"
}
# The window's width, and in OX, OY the screen point of the board's top-left corner.
measure() {
    local board_height="$1"
    eval "$(xdotool getwindowgeometry --shell "$MAIN_WIN")"
    OX=$X
    OY=$((Y + HEIGHT - board_height))
}
expect_width() {
    measure "$2"
    [ "$WIDTH" -eq "$1" ] || fail "window width $WIDTH, expected $1"
}
quit() {
    xdotool windowfocus --sync "$MAIN_WIN" key ctrl+q
    wait_end "$APP_PID"
    APP_PID=""
    [ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS: $(tail -3 "$WORK/app.log")"
}

# 1. At 100 %.
launch
expect_width 266 456
shot "zoom-1-100"

# 2. Two steps up, then a drag at that size: board point (x, y) is screen (OX + 2x, OY + 2y).
xdotool key ctrl+plus
sleep 0.5
xdotool key ctrl+plus
sleep 1
expect_width 532 912
shot "zoom-2-200"
drag2() {
    xdotool mousemove $((OX + 2 * $1)) $((OY + 2 * $2)); sleep 0.2
    xdotool mousedown 1; sleep 0.1
    xdotool mousemove $((OX + $1 + $3)) $((OY + $2 + $4)); sleep 0.1
    xdotool mousemove $((OX + 2 * $3)) $((OY + 2 * $4)); sleep 0.2
    xdotool mouseup 1; sleep 0.6
}
# Colour 3 into the third hole (column 2 at x 104) of the first row (y 435), dropped a
# few pixels off its centre as a hand does.
drag2 241 294 107 432
shot "zoom-3-drag"
quit
[ "$(line Zoom)" = 200 ] || fail "the resume file keeps zoom $(line Zoom), not 200"
[ "$(hole 0 2)" = 3 ] || fail "the third hole holds $(hole 0 2), not colour 3: $(hole 0 1) $(hole 0 2) $(hole 0 3)"
[ "$(hole 0 1)" = -1 ] && [ "$(hole 0 3)" = -1 ] || fail "a neighbouring hole changed: $(hole 0 1) $(hole 0 3)"

# 3. The next launch opens at 200 %; Ctrl+0 goes back to 100 %.
launch
expect_width 532 912
shot "zoom-4-next-launch"
xdotool key ctrl+0
sleep 1
expect_width 266 456
quit
[ "$(line Zoom)" = 100 ] || fail "the resume file keeps zoom $(line Zoom) after Ctrl+0"
[ "$(hole 0 2)" = 3 ] || fail "the pawn was lost across launches"
echo "PASS: zoom by keys, drag at 200 %, kept at the next launch"
