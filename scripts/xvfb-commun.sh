# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts. demarrer_xvfb starts Xvfb on a display it picks
# itself (-displayfd), or on $E2E_DISPLAY (":N" or "N") when set, waits until it accepts
# clients and exports DISPLAY; XVFB_PID names the server. $WORK must be a scratch folder;
# $XVFB_ECRAN sets the screen (1024x768x24 unless set).
# shot NAME keeps a screenshot in $SHOTS when set; fail says why and ends the script;
# wait_end PID waits for the program to end and leaves its status in STATUS.
# preparer_e2e TOOL...: skips the script (status 77) when a tool is missing, then makes
# the scratch folder WORK, removed at the end along with the program APP_PID and Xvfb.
# compte_prive [--sans-runtime]: the program and all it starts run on a new user's
# account in $WORK (see below).
preparer_e2e() {
    local outil
    for outil in "$@"; do
        command -v "$outil" >/dev/null || { echo "$outil missing: skipped"; exit 77; }
    done
    WORK="$(mktemp -d)"
    XVFB_PID=""
    APP_PID=""
    trap nettoyer_e2e EXIT
}
nettoyer_e2e() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}

demarrer_xvfb() {
    local numero="${E2E_DISPLAY:-}"
    Xvfb ${numero:+":${numero#:}"} -displayfd 3 -screen 0 "${XVFB_ECRAN:-1024x768x24}" -nolisten tcp \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
    [ -s "$WORK/display" ] || { echo "FAIL: Xvfb did not start: $(tail -3 "$WORK/xvfb.log")"; exit 1; }
    DISPLAY=":$(head -1 "$WORK/display" | tr -d '[:space:]')"
    export DISPLAY
    for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb does not answer on $DISPLAY"; exit 1; }
}

shot() { [ -n "${SHOTS:-}" ] && mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png" 2>/dev/null || true; }
fail() { echo "FAIL: $*"; shot failure; exit 1; }
wait_end() {
    local pid="$1"
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "the program $pid did not end"
    STATUS=0
    wait "$pid" || STATUS=$?
}

# A new user's account in $WORK, exported to the program and all the script starts: a
# home without ~/.config (the XDG folders under it), a private runtime folder (mode 0700)
# and temporary folder. The program keeps one game per user and hands a launch over to
# the one that listens on the user's socket: in the runtime folder, or without one in
# <temporary folder>/pioncode-<uid>. A game the user is playing, or another test, must
# never get the launches of this one. --sans-runtime leaves the runtime folder out, as
# on a session without one: the socket then goes to the private temporary folder.
compte_prive() {
    export HOME="$WORK/home"
    mkdir -p "$HOME"
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
    export TMPDIR="$WORK/tmp"
    mkdir -m 700 -p "$TMPDIR"
    if [ "${1:-}" != --sans-runtime ]; then
        export XDG_RUNTIME_DIR="$WORK/run"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
}
