# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the startup-notification messages broadcast on the root window of DISPLAY,
as a launcher does, and prints one line per whole message: its type, a tab, its ID.
Prints "ready" once it listens. Ends after the seconds given as its argument."""
import sys
import time

from Xlib import X, display


def valeurs(texte):
    """The type and the key=value pairs of a message, quotes and backslashes undone."""
    type_, _, reste = texte.partition(":")
    paires = {}
    i = 0
    while i < len(reste):
        while i < len(reste) and reste[i] == " ":
            i += 1
        debut = i
        while i < len(reste) and reste[i] != "=":
            i += 1
        cle = reste[debut:i]
        i += 1
        valeur = []
        guillemets = False
        while i < len(reste):
            c = reste[i]
            if c == "\\" and i + 1 < len(reste):
                valeur.append(reste[i + 1])
                i += 2
                continue
            if c == '"':
                guillemets = not guillemets
            elif c == " " and not guillemets:
                break
            else:
                valeur.append(c)
            i += 1
        if cle:
            paires[cle] = "".join(valeur)
    return type_, paires


def main():
    duree = float(sys.argv[1]) if len(sys.argv) > 1 else 30.0
    d = display.Display()
    racine = d.screen().root
    debut_atome = d.intern_atom("_NET_STARTUP_INFO_BEGIN")
    suite_atome = d.intern_atom("_NET_STARTUP_INFO")
    racine.change_attributes(event_mask=X.PropertyChangeMask)
    d.sync()
    print("ready", flush=True)
    # The pieces of each message so far, by the window that names it.
    en_cours = {}
    fin = time.monotonic() + duree
    while time.monotonic() < fin:
        if not d.pending_events():
            time.sleep(0.01)
            continue
        ev = d.next_event()
        if ev.type != X.ClientMessage or ev.client_type not in (debut_atome, suite_atome):
            continue
        fmt, donnees = ev.data
        if fmt != 8:
            continue
        octets = bytes(donnees)
        fenetre = ev.window.id
        if ev.client_type == debut_atome:
            en_cours[fenetre] = b""
        elif fenetre not in en_cours:
            continue
        en_cours[fenetre] += octets
        if b"\0" in en_cours[fenetre]:
            texte = en_cours.pop(fenetre).split(b"\0", 1)[0].decode("utf-8", "replace")
            type_, paires = valeurs(texte)
            print("%s\t%s" % (type_, paires.get("ID", "")), flush=True)


main()
