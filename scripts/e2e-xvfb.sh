#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in the real window under Xvfb, on a fresh account (no ~/.config):
#  1. first launch: the about window, closed with Return;
#  2. a second launch with a saved game hands it over and ends at once: one program
#     remains, and it plays the document's game;
#  3. a pawn is dragged onto the document's current row, then SIGTERM: the resume file
#     holds that row and no temporary file is left;
#  4. SIGHUP and SIGINT (Ctrl+C) each leave the same game to resume;
#  5. a pawn validated on the first row, then Quit (Ctrl+Q) records it;
#  6. SIGTERM over the modal about window still writes the game;
#  7. a resume file turned FIFO stays a FIFO: SIGTERM ends the game at once with status 1
#     and one line on stderr, no box, no socket left; Ctrl+Q shows the write-error
#     message instead, and a SIGTERM while it is up ends the game at once, status 1;
#  8. a socket left by a killed program does not stop the next launch, and two launches
#     at the same moment leave one program.
# Usage: e2e-xvfb.sh PIONCODE_BINARY [SCREENSHOT_FOLDER]
# E2E_DISPLAY (":71") pins the display number; otherwise Xvfb takes a free one
# (-displayfd). Exit 77 (skipped) when Xvfb or xdotool is missing.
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
        wait "$XVFB_PID" 2>/dev/null || true  # its display is free again for the next run
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/xvfb-commun.sh"
demarrer_xvfb

# A new user's account: a home without ~/.config, a private runtime folder.
compte_prive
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
    [ "$WIDTH" -eq 266 ] || fail "window width $WIDTH, expected 266"
}
# The about window or the donation reminder, closed with Return (its Ok).
close_about() {
    local about
    about=$(xdotool search --onlyvisible --name 'propos' | head -1 || true)
    [ -n "$about" ] || fail "no about window: $1"
    xdotool windowfocus --sync "$about" key Return
    sleep 0.5
    xdotool search --onlyvisible --name 'propos' >/dev/null 2>&1 && fail "the about window did not close"
    return 0
}
drag() {
    xdotool mousemove $((OX + $1)) $((OY + $2)); sleep 0.2
    xdotool mousedown 1; sleep 0.1
    xdotool mousemove $((OX + ($1 + $3) / 2)) $((OY + ($2 + $4) / 2)); sleep 0.1
    xdotool mousemove $((OX + $3)) $((OY + $4)); sleep 0.2
    xdotool mouseup 1; sleep 0.6
}
line() { grep -a "^$1 :@: " "$PREFS" | head -1 | sed "s/^$1 :@: //"; }
row() { awk -v r="$1" '/^Positions Pions/{for(i=0;i<=r;i++) getline; print; exit}' "$PREFS"; }
# The game a resume file holds, as the next launch resumes it: without the launch date and
# the window's place, the pick-area pawns in any order, and the key pegs of a row in any
# order (the answer the current row would get is shuffled again at each launch).
game_of() {
    local l rows=0
    while IFS= read -r l; do
        case "$l" in
            "Date Launch :@: "* | "Fenetre Win :@: "*) continue ;;
            "Coord Pions Pioche :@: "*)
                echo "Coord $(printf '%s\n' "${l#Coord Pions Pioche :@: }" | tr '\t' '\n' | sort | tr '\n' ' ')"
                continue ;;
        esac
        if [ "$rows" -eq 1 ]; then
            echo "$(cut -f1-6 <<<"$l") $(cut -f7-12 <<<"$l" | tr '\t' '\n' | sort | tr '\n' ' ')"
            continue
        fi
        case "$l" in "Positions Pions :@: "*) rows=1 ;; esac
        echo "$l"
    done <"$1"
}
no_temp_files() {
    local left
    left=$(find "$HOME/.config" -name '*Pioncode Prefs.txt.*' | wc -l)
    [ "$left" -eq 0 ] || fail "$left temporary files left beside the resume file"
}

# A saved game: 4 holes, 6 colours, Normal, code 0 1 2 3, two rows played, the third to come.
DOC="$WORK/docs/Partie sauvée.pioncode"
mkdir -p "$WORK/docs"
{
    T=$'\t'
    printf '%s\n' "Date Launch :@: 2026-01-01 10:00:00" "Deja Envoye Don 02 :@: False" "Auto Check Update :@: False" \
        "Vol Son :@: 80" "Fenetre Win :@: 100,100,266,480" "Fenetre Ctrl Ouv :@: False" "Fichier Partie :@: " \
        "Nb Trous :@: 4" "Nb Couleurs :@: 6" "No Niveau :@: 1" "Option Sons :@: False" "No Skin :@: 2" "No Pawn :@: 1" \
        "No Coup :@: 2" "Partie Gagnee :@: False" "Partie Perdue :@: False" "Joueur a Triche :@: False" \
        "Couleurs Pions :@: 0${T}1${T}2${T}3${T}4${T}5${T}6${T}7${T}8${T}9${T}10${T}11" "Coord Pions Pioche :@: " \
        "Cases Checked :@: False${T}False${T}False${T}False${T}False${T}False" \
        "Combinaison :@: -2${T}0${T}1${T}2${T}3${T}-2" "Positions Pions :@: True"
    printf -- '-2\t5\t5\t5\t5\t-2\t-2\t-2\t-1\t-1\t-1\t-1\n'
    printf -- '-2\t4\t4\t4\t4\t-2\t-2\t-2\t-1\t-1\t-1\t-1\n'
    for _ in $(seq 2 15); do printf -- '-2\t-1\t-1\t-1\t-1\t-2\t-2\t-1\t-1\t-1\t-1\t-2\n'; done
} >"$DOC"

# 1. First launch on the fresh account.
[ -e "$HOME/.config" ] && fail "the account is not fresh"
launch
FIRST=$APP_PID
main_window
shot 1-about
close_about "first launch"

# 2. A second launch with the saved game.
start=$(date +%s%N)
"$BIN" "$DOC" >>"$WORK/app.log" 2>&1 &
SECOND=$!
PIDS+=("$SECOND")
wait_end "$SECOND"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$STATUS" -eq 0 ] || fail "the second launch ended with status $STATUS"
[ "$elapsed" -lt 1500 ] || fail "the second launch took $elapsed ms to hand over"
kill -0 "$FIRST" 2>/dev/null || fail "the first program is gone"
sleep 1
windows=$(xdotool search --onlyvisible --name '^Pioncode$' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows game windows"
shot 2-document
echo "second launch handed over in $elapsed ms"

# 3. The document's third row gets a pawn in its first hole, then SIGTERM.
drag 214 331 82 387
shot 3-row
kill -TERM "$FIRST"
wait_end "$FIRST"
[ "$STATUS" -eq 0 ] || fail "SIGTERM: status $STATUS: $(tail -3 "$WORK/app.log")"
[ -f "$PREFS" ] || fail "SIGTERM: no resume file in ~/.config"
[ "$(line 'No Coup')" = "2" ] || fail "SIGTERM: not the document's game: No Coup $(line 'No Coup')"
[ "$(line 'Combinaison')" = "-2${T}0${T}1${T}2${T}3${T}-2" ] || fail "SIGTERM: not the document's code"
[ -n "$(line 'Fichier Partie')" ] || fail "SIGTERM: the document is not remembered"
col1=$(row 2 | awk -F'\t' '{print $2}')
[ "$col1" -ge 0 ] 2>/dev/null || fail "SIGTERM: the row being composed was lost: $(row 2)"
[ "$(row 1 | cut -f2)" = "4" ] || fail "SIGTERM: the document's rows were lost"
no_temp_files
cp "$PREFS" "$WORK/after-term.txt"

# 4. SIGHUP and SIGINT each leave the same game.
for sig in HUP INT; do
    launch
    main_window
    close_about "donation reminder after SIG$sig"
    kill -"$sig" "$APP_PID"
    wait_end "$APP_PID"
    [ "$STATUS" -eq 0 ] || fail "SIG$sig: status $STATUS"
    [ "$(game_of "$PREFS" | grep -c -e '^No Coup :@: 2$' -e '^-2	')" -eq 17 ] || fail "SIG$sig: not a whole game"
    diff <(game_of "$WORK/after-term.txt") <(game_of "$PREFS") >/dev/null \
        || fail "SIG$sig: the game changed: $(diff <(game_of "$WORK/after-term.txt") <(game_of "$PREFS") | head -12 | tr '\n' ' ')"
    no_temp_files
done

# 5. A new game from a fresh resume file: a pawn validated on the first row, then Ctrl+Q.
rm -f "$PREFS"
launch
main_window
close_about "after the resume file was removed"
drag 214 331 82 435
xdotool mousemove $((OX + 232)) $((OY + 426)); sleep 0.2; xdotool click 1
sleep 3
shot 5-validated
xdotool windowfocus --sync "$MAIN_WIN" key ctrl+q
wait_end "$APP_PID"
[ "$STATUS" -eq 0 ] || fail "Ctrl+Q: status $STATUS: $(tail -3 "$WORK/app.log")"
[ "$(line 'No Coup')" = "1" ] || fail "the validated row was not recorded: No Coup $(line 'No Coup')"
col1=$(row 0 | awk -F'\t' '{print $2}')
[ "$col1" -ge 0 ] 2>/dev/null || fail "no pawn in column 1 of the first attempt: $(row 0)"

# 6. SIGTERM while the about window is up (a modal window): the game is written all the same.
rm -f "$PREFS"
launch
main_window
kill -TERM "$APP_PID"
wait_end "$APP_PID"
[ "$STATUS" -eq 0 ] || fail "SIGTERM over the about window: status $STATUS"
[ -f "$PREFS" ] && [ "$(line 'No Coup')" = "0" ] || fail "SIGTERM over the about window: no resume file"
no_temp_files

# 7. A resume file that became a FIFO. At a SIGTERM nobody may be there to close a box:
#    one line on stderr and status 1, the socket removed, the FIFO left alone.
no_socket() { ! ls "$XDG_RUNTIME_DIR"/pioncode-* >/dev/null 2>&1 || fail "$1: a socket was left behind"; }
launch
main_window
close_about "donation reminder before the FIFO"
rm -f "$PREFS"
mkfifo "$PREFS"
avant=$(grep -c 'could not be saved' "$WORK/app.log" || true)
kill -TERM "$APP_PID"
wait_end "$APP_PID"
[ "$STATUS" -eq 1 ] || fail "SIGTERM with a FIFO for the resume file: status $STATUS, expected 1"
[ "$(grep -c 'could not be saved' "$WORK/app.log" || true)" -eq $((avant + 1)) ] || fail "SIGTERM with a FIFO: not told on stderr"
[ -p "$PREFS" ] || fail "the FIFO was replaced"
no_temp_files
no_socket "SIGTERM with a FIFO"
#    The Quit command tells the player in a box; a SIGTERM while it is up cuts nothing
#    short (the write is over) and ends the game at once.
rm -f "$PREFS"
launch
main_window
close_about "donation reminder before Ctrl+Q with a FIFO"
rm -f "$PREFS"
mkfifo "$PREFS"
xdotool windowfocus --sync "$MAIN_WIN" key ctrl+q
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "the write-error message was not shown (the program ended)"
shot 8-write-error
kill -TERM "$APP_PID"
wait_end "$APP_PID"
[ "$STATUS" -eq 1 ] || fail "SIGTERM over the write-error message: status $STATUS, expected 1"
[ -p "$PREFS" ] || fail "the FIFO was replaced"
rm -f "$PREFS"
no_temp_files
no_socket "SIGTERM over the write-error message"

# 8. A killed program's socket, then two launches at the same moment.
launch
main_window
close_about "before the kill"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR"/pioncode-* >/dev/null 2>&1 || fail "no instance socket in the runtime folder"
launch
A=$APP_PID
launch
B=$APP_PID
sleep 4
alive=0
for p in "$A" "$B"; do kill -0 "$p" 2>/dev/null && alive=$((alive + 1)); done
[ "$alive" -eq 1 ] || fail "$alive programs after two launches at the same moment"
windows=$(xdotool search --onlyvisible --name '^Pioncode$' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows game windows after two launches"
for p in "$A" "$B"; do
    if kill -0 "$p" 2>/dev/null; then
        kill -TERM "$p"
        wait_end "$p"
        [ "$STATUS" -eq 0 ] || fail "the last program ended with status $STATUS"
    else
        wait "$p" || fail "the launch that handed over ended with status $?"
    fi
done
echo "1 passed, 0 failed"
