#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's game, read through AT-SPI alone (see e2e-lecteur-ecran.sh).

Usage: e2e-lecteur-ecran.py PIONCODE_BINARY WORK_FOLDER [SCREENSHOT_FOLDER]
Needs DISPLAY, DBUS_SESSION_BUS_ADDRESS with the accessibility bus, and the program's
environment (XDG_CONFIG_HOME, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BIN = sys.argv[1]
WORK = sys.argv[2]
SHOTS = sys.argv[3] if len(sys.argv) > 3 else ""

programme = None
evenements = []  # (type, name of the source, role name, detail1), as they arrive
controles_vus = 0


def shot(nom):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, nom + ".png")],
                       stderr=subprocess.DEVNULL, check=False)


def echec(message):
    print("FAIL: " + message, flush=True)
    shot("failure")
    if programme and programme.poll() is None:
        programme.kill()
    try:
        with open(os.path.join(WORK, "app.log"), encoding="utf-8", errors="replace") as f:
            print("".join(f.readlines()[-5:]))
    except OSError:
        pass
    sys.exit(1)


def ecouter(e):
    try:
        nom = e.source.name
        role = e.source.getRoleName()
    except Exception:  # the object may be gone already
        nom, role = "?", "?"
    evenements.append((e.type, nom, role, e.detail1))


def pomper(duree):
    fin = time.time() + duree
    contexte = GLib.MainContext.default()
    while True:
        while contexte.pending():
            contexte.iteration(False)
        if time.time() >= fin:
            return
        time.sleep(0.02)


def attendre(condition, quoi, duree=15.0):
    fin = time.time() + duree
    dernier = None
    while time.time() < fin:
        pomper(0.1)
        try:
            r = condition()
        except Exception as ex:  # objects come and go while the program works
            r, dernier = None, ex
        if r:
            return r
    echec("timed out waiting for " + quoi + (f" ({dernier})" if dernier else ""))


def nom(acc):
    return acc.name if acc is not None else None


def etat(acc, s):
    return acc.getState().contains(s)


def enfants(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def descendants(acc):
    yield acc
    for c in enfants(acc):
        if c is not None:
            yield from descendants(c)


def application():
    bureau = pyatspi.Registry.getDesktop(0)
    for a in enfants(bureau):
        if a is not None and (a.name or "").lower() == "pioncode":
            return a
    return None


def fenetre(titre):
    app = application()
    if app is None:
        return None
    for f in enfants(app):
        if f is not None and f.name == titre and etat(f, pyatspi.STATE_VISIBLE):
            return f
    return None


def xid(titre):
    # xdotool matches bytes: a letter outside ASCII is matched as any characters.
    motif = "^" + "".join(c if ord(c) < 128 else ".*" for c in titre) + "$"
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", motif],
                       capture_output=True, text=True, check=False)
    ids = r.stdout.split()
    return ids[0] if ids else None


def touches(titre, *keys):
    w = attendre(lambda: xid(titre), "the X window " + titre, 10)
    subprocess.run(["xdotool", "windowfocus", "--sync", w], check=True)
    # One key at a time: a move refreshes the row, and a key typed meanwhile is refused.
    subprocess.run(["xdotool", "key", "--delay", "300", *keys], check=True)
    pomper(0.4)


def libelle(acc):
    for r in acc.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [nom(r.getTarget(i)) for i in range(r.getNTargets())]
    return []


A_NOMMER = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LINK, pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_DIALOG,
    pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR,
}
# Containers that only lay out their children: named or not, they are not read out.
CONTENEURS = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL}


def sans_nom(racine):
    """The controls of a window that a screen reader would announce without a name."""
    global controles_vus
    manquants = []
    for acc in descendants(racine):
        if not etat(acc, pyatspi.STATE_VISIBLE):
            continue
        role = acc.getRole()
        if role not in A_NOMMER:
            continue
        if role in CONTENEURS and acc.childCount > 0:
            continue
        # The viewport of a text area is Qt's own, read as part of the text.
        if role == pyatspi.ROLE_FILLER and acc.parent.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_SCROLL_PANE):
            continue
        controles_vus += 1
        if not acc.name and not libelle(acc):
            parent = acc.parent
            manquants.append(f"{acc.getRoleName()} (in {parent.getRoleName()} {parent.name!r}) of {racine.name!r}")
    return manquants


def verifier_nommes(f, titre):
    manquants = sans_nom(f)
    if manquants:
        echec(titre + ": unnamed controls: " + ", ".join(manquants))


# --- Start ---
pyatspi.Registry.registerEventListener(ecouter, "focus:", "object:state-changed:focused",
                                       "object:property-change:accessible-name", "object:state-changed:showing")
with open(os.path.join(WORK, "app.log"), "w", encoding="utf-8") as log:
    programme = subprocess.Popen([BIN], stdout=log, stderr=log)
principale = attendre(lambda: fenetre("Pioncode"), "the main window on the accessibility bus", 30)

# 1. The about window of the first launch.
apropos = attendre(lambda: fenetre("À propos de Pioncode"), "the about window")
pomper(0.5)
verifier_nommes(apropos, "about window")
liens = [a for a in descendants(apropos) if a.getRole() == pyatspi.ROLE_LINK]
if len(liens) != 3:
    echec(f"the about window has {len(liens)} links, not 3")
for l in liens:
    actions = l.queryAction()
    noms_actions = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in noms_actions:
        echec(f"the link {l.name!r} has no press action: {noms_actions}")
images = [a.name for a in descendants(apropos) if a.getRole() == pyatspi.ROLE_IMAGE]
if "Pioncode" not in images:
    echec(f"the icon is not named: {images}")
shot("1-apropos")
touches("À propos de Pioncode", "Return")
attendre(lambda: fenetre("À propos de Pioncode") is None, "the about window to close")

# 2. The board.
plateau = attendre(lambda: next((a for a in descendants(principale)
                                 if a.name == "Plateau" and a.childCount >= 21), None), "the board")
verifier_nommes(principale, "main window")
rangees = enfants(plateau)[:16]
pioche = plateau.getChildAtIndex(16)
capot = plateau.getChildAtIndex(19)
annonce = plateau.getChildAtIndex(20)
if annonce.getRole() != pyatspi.ROLE_NOTIFICATION:
    echec("the board's state is a " + annonce.getRoleName())
if [b.getRoleName() for b in enfants(plateau)[17:19]] != ["push button", "push button"]:
    echec("the board's buttons are not push buttons")
couleurs = [n.split(" : ", 1)[1] for n in (c.name for c in enfants(pioche))]
if len(couleurs) != 6:
    echec(f"the pick area has {len(couleurs)} colours: {couleurs}")
print("colours in play:", ", ".join(couleurs), flush=True)


def couleurs_de(chiffres):
    return ", ".join(couleurs[int(c) - 1] for c in chiffres)


def courante():
    choisies = [r for r in rangees if etat(r, pyatspi.STATE_SELECTED)]
    return choisies[0] if len(choisies) == 1 else None


def trou_focus():
    for r in rangees:
        for t in enfants(r):
            if etat(t, pyatspi.STATE_FOCUSED):
                return t
    return None


def focus_recus():
    return [n for (t, n, r, d) in evenements if t.startswith("focus") or (t == "object:state-changed:focused" and d == 1)]


# The code: the first four colours, typed, then made the code of a new game.
touches("Pioncode", "1", "2", "3", "4")
attendre(lambda: nom(courante()) == "Rangée 1, en cours : " + couleurs_de("1234"), "the typed code on row 1")
touches("Pioncode", "ctrl+shift+n")
attendre(lambda: nom(rangees[0]) == "Rangée 1, en cours : vide, vide, vide, vide", "the new game")
pomper(2.5)  # the hood shows the code and closes again
attendre(lambda: nom(capot) == "Capot : la combinaison est cachée", "the hood closed")


def jouer(numero, chiffres, reponse, etat_attendu):
    del evenements[:]
    touches("Pioncode", *chiffres)
    composee = "Rangée {}, en cours : {}".format(numero, couleurs_de(chiffres))
    attendre(lambda: nom(courante()) == composee, "row %d composed" % numero)
    # The ring went on to holes 2, 3 and 4 (their names are read when the events are
    # handled, after the keys: with the colours typed since).
    recus = focus_recus()
    for t in (2, 3, 4):
        trou = "Rangée {}, trou {}, ".format(numero, t)
        if not any(r.startswith(trou) for r in recus):
            echec("no focus on {!r}; focus events: {}".format(trou, recus))
    dernier = "Rangée {}, trou 4, {}".format(numero, couleurs[int(chiffres[-1]) - 1])
    attendre(lambda: nom(trou_focus()) == dernier, "the focused hole " + dernier)
    print("row %d composed: %s; focus on %r" % (numero, composee, dernier), flush=True)
    if numero == 2:
        # The control window tells the answer the row would get; opening it is cheating.
        touches("Pioncode", "ctrl+j")
        controle = attendre(lambda: fenetre("Contrôle"), "the control window")
        attendu = "Rangée en cours : {}. Réponse : {}".format(couleurs_de(chiffres), reponse)
        attendre(lambda: attendu in [a.name for a in descendants(controle)], "the control window's answer " + attendu)
        verifier_nommes(controle, "control window")
        attendre(lambda: plateau.childCount == 22 and plateau.getChildAtIndex(21).name == "Image de triche",
                 "the cheating picture on the board")
        print("control window:", attendu, flush=True)
        touches("Pioncode", "ctrl+j")
        attendre(lambda: fenetre("Contrôle") is None, "the control window to close")
    del evenements[:]
    touches("Pioncode", "Return")
    jouee = "Rangée {} : {}. Réponse : {}".format(numero, couleurs_de(chiffres), reponse)
    attendre(lambda: nom(rangees[numero - 1]) == jouee, "the answer of row %d" % numero)
    attendre(lambda: nom(annonce) == etat_attendu, "the state " + etat_attendu)
    attendre(lambda: ("object:state-changed:showing", etat_attendu) in [(t, n) for (t, n, r, d) in evenements],
             "the state told as a notification")
    print("told:", etat_attendu, flush=True)


jouer(1, "2135", "1 noire, 2 blanches", "Rangée 1 : 1 noire, 2 blanches")
attendre(lambda: nom(trou_focus()) == "Rangée 2, trou 1, vide", "the focus on the next row")
jouer(2, "1243", "2 noires, 2 blanches", "Rangée 2 : 2 noires, 2 blanches")
jouer(3, "1234", "4 noires", "Gagné en 3 coups !")
attendre(lambda: courante() is None, "no row being composed")
attendre(lambda: nom(capot) == "Combinaison : " + couleurs_de("1234"), "the code under the open hood")
shot("2-gagne")

# 3. The dialogs.
touches("Pioncode", "ctrl+n")
nouvelle = attendre(lambda: fenetre("Nouvelle partie"), "the new-game dialog")
pomper(0.5)
verifier_nommes(nouvelle, "new-game dialog")
menus = {}
for a in descendants(nouvelle):
    if a.getRole() == pyatspi.ROLE_COMBO_BOX:
        menus[a.name] = libelle(a)
if sorted(l for ls in menus.values() for l in ls) != sorted(["Plateau :", "Nombre de couleurs :", "Niveau :"]):
    echec("the new-game menus are not labelled: {}".format(menus))
print("new-game menus:", menus, flush=True)
shot("3-nouvelle-partie")
touches("Nouvelle partie", "Escape")
attendre(lambda: fenetre("Nouvelle partie") is None, "the new-game dialog to close")


def cliquer(acc):
    x, y, l, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + l // 2), str(y + h // 2), "click", "1"], check=True)
    pomper(0.5)


# The preferences item, found and clicked where AT-SPI says it is.
edition = attendre(lambda: next((a for a in descendants(principale)
                                 if a.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)
                                 and a.name == "Édition"), None), "the Edit menu")
cliquer(edition)
item = attendre(lambda: next((a for a in descendants(edition) if a.name == "Préférences…"
                              and etat(a, pyatspi.STATE_SHOWING)), None), "the preferences item")
cliquer(item)
prefs = attendre(lambda: fenetre("Préférences"), "the preferences window, named")
pomper(0.5)
verifier_nommes(prefs, "preferences window")
curseurs = [a.name for a in descendants(prefs) if a.getRole() == pyatspi.ROLE_SLIDER]
if curseurs != ["Volume :"]:
    echec("the volume slider is named {}".format(curseurs))
shot("4-preferences")
subprocess.run(["xdotool", "key", "Escape"], check=True)
attendre(lambda: fenetre("Préférences") is None, "the preferences window to close")

touches("Pioncode", "ctrl+q")
try:
    statut = programme.wait(timeout=15)
except subprocess.TimeoutExpired:
    echec("the program did not quit")
if statut != 0:
    echec("the program ended with status %d" % statut)
print("%d named controls checked" % controles_vus)
print("1 passed, 0 failed", flush=True)
