#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of Pioncode against the floor, in the real window under Xvfb.

Each run launches the program with a fresh copy of a resume file that asks for no
dialog (so the launch is a player's ordinary one), and times from just before exec to
the first picture put on a window (a preloaded library notes it), then reads the
resident memory 2 s after that paint. Pioncode and the floor (bench_plancher, a bare
Qt Widgets window with a menu bar and a 266 x 456 painted area) run in turn, A B A B,
so both see the same load. Prints every run, the medians and their ratios.

Each screen scale (QT_SCALE_FACTOR, both programs) and each zoom step of the board
(Pioncode at that step on a 100 % screen, the floor at the same scale, so that both
paint as many pixels) is a set of its own.

    python3 bench/demarrage/demarrage.py --build build [--runs 7] [--display :81]
        [--scales 1,2] [--zooms 150,200,250,300]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def attendre_fichier(chemin, limite):
    while time.monotonic() < limite:
        if os.path.exists(chemin) and os.path.getsize(chemin) > 0:
            with open(chemin) as f:
                texte = f.read()
            if texte.endswith("\n"):
                mono, cpu = texte.split()
                return int(mono), int(cpu)
        time.sleep(0.002)
    return None


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for ligne in f:
            if ligne.startswith("VmRSS:"):
                return int(ligne.split()[1])
    return None


def une_mesure(commande, env, dossier, reprise, peinture_apres):
    config = os.path.join(dossier, "config")
    shutil.rmtree(config, ignore_errors=True)
    os.makedirs(config)
    if reprise:
        shutil.copy(reprise, config)
    marque = os.path.join(dossier, "peinture")
    if os.path.exists(marque):
        os.remove(marque)
    env = dict(env, XDG_CONFIG_HOME=config, BENCH_PREMIERE_PEINTURE=marque)
    t0 = time.monotonic_ns()
    p = subprocess.Popen(commande, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        peinture = attendre_fichier(marque, time.monotonic() + 20)
        if peinture is None:
            return None, None, None
        time.sleep(peinture_apres)
        rss = resident_kib(p.pid)
        return (peinture[0] - t0) / 1e6, peinture[1] / 1e6, rss
    finally:
        p.kill()
        p.wait()


def un_ensemble(args, dossier, pioncode, plancher, shim, reprise, echelle, zoom):
    """Interleaved runs of Pioncode and the floor at one scale; the medians' ratios."""
    # A runtime folder of its own: a game the user is playing meanwhile is not met.
    runtime = os.path.join(dossier, "run")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ, DISPLAY=args.display, LD_PRELOAD=shim, QT_QPA_PLATFORM="xcb",
               HOME=dossier, LANG="fr_FR.UTF-8", XDG_RUNTIME_DIR=runtime)
    env.pop("WAYLAND_DISPLAY", None)
    env_plancher = dict(env, QT_SCALE_FACTOR=f"{echelle:g}")
    # A zoom step is the board's own: the screen stays at 100 %.
    env_pioncode = dict(env, QT_SCALE_FACTOR="1" if zoom != 100 else f"{echelle:g}")
    fichier = reprise
    if zoom != 100:
        fichier = os.path.join(dossier, f"zoom{zoom}", "Pioncode Prefs.txt")
        os.makedirs(os.path.dirname(fichier), exist_ok=True)
        with open(reprise, encoding="utf-8") as f:
            texte = f.read()
        with open(fichier, "w", encoding="utf-8") as f:
            f.write(texte.replace("Zoom :@: 100", f"Zoom :@: {zoom}"))
    programmes = [("pioncode", [pioncode], fichier, env_pioncode), ("floor", [plancher], None, env_plancher)]
    resultats = {nom: ([], [], []) for nom, _, _, _ in programmes}
    for tour in range(args.warmup + args.runs):
        for nom, commande, reprise_du_tour, env_du_tour in programmes:
            ms, cpu, rss = une_mesure(commande, env_du_tour, dossier, reprise_du_tour, 2.0)
            if ms is None:
                sys.exit(f"{nom}: no paint within 20 s")
            if tour >= args.warmup:
                for liste, valeur in zip(resultats[nom], (ms, cpu, rss)):
                    liste.append(valeur)
                print(f"run {tour - args.warmup + 1}: {nom:8s} first paint {ms:7.1f} ms (processor {cpu:6.1f} ms)"
                      f"  resident {rss} KiB", flush=True)

    med = {nom: tuple(statistics.median(v) for v in valeurs) for nom, valeurs in resultats.items()}
    for nom, (t, c, r) in med.items():
        ts = resultats[nom][0]
        print(f"{nom:8s} first paint median {t:7.1f} ms (min {min(ts):.1f}, max {max(ts):.1f}), "
              f"processor {c:.1f} ms; resident median {r} KiB")
    return (med["pioncode"][0] / med["floor"][0], med["pioncode"][1] / med["floor"][1],
            med["pioncode"][2] / med["floor"][2])


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--build", required=True, help="the build folder")
    a.add_argument("--runs", type=int, default=7)
    a.add_argument("--display", default=":81", help="a free display number for Xvfb")
    a.add_argument("--warmup", type=int, default=1)
    a.add_argument("--scales", default="1,2", help="screen scales, comma-separated")
    a.add_argument("--zooms", default="", help="zoom steps of the board in %%, comma-separated (e.g. 150,200)")
    args = a.parse_args()
    ensembles = [(f"screen {float(e):g}x", float(e), 100) for e in args.scales.split(",") if e]
    ensembles += [(f"zoom {int(z)} %", int(z) / 100, int(z)) for z in args.zooms.split(",") if z]

    build = os.path.abspath(args.build)
    pioncode = os.path.join(build, "pioncode")
    plancher = os.path.join(build, "bench", "demarrage", "bench_plancher")
    shim = os.path.join(build, "bench", "demarrage", "bench_premiere_peinture.so")
    ecrire = os.path.join(build, "bench", "demarrage", "bench_ecrire_reprise")
    for f in (pioncode, plancher, shim, ecrire):
        if not os.path.exists(f):
            sys.exit(f"missing {f}: build the targets pioncode bench_plancher bench_premiere_peinture bench_ecrire_reprise")

    dossier = tempfile.mkdtemp(prefix="pioncode-demarrage-")
    xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "2560x1600x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        reprise_dir = os.path.join(dossier, "reprise")
        subprocess.run([ecrire, reprise_dir], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        reprise = os.path.join(reprise_dir, "Pioncode Prefs.txt")

        bilan = []
        for titre, echelle, zoom in ensembles:
            print(f"== {titre}", flush=True)
            bilan.append((titre, echelle, zoom, un_ensemble(args, dossier, pioncode, plancher, shim, reprise,
                                                            echelle, zoom)))
        print()
        print("set          first paint ratio (target)   processor ratio   resident ratio (target)")
        for titre, echelle, zoom, (rt, rc, rr) in bilan:
            # At 100 % the launch must stay near the floor; above it, a little more room.
            cible_t, cible_r = (1.10, 1.12) if echelle <= 1.0 else (1.20, 1.20)
            print(f"{titre:12s} {rt:5.2f} ({'<=' if rt <= cible_t else '>'} {cible_t:.2f})"
                  f"               {rc:5.2f}            {rr:5.2f} ({'<=' if rr <= cible_r else '>'} {cible_r:.2f})")
        print("On a loaded machine the wall times stretch; the processor time to the paint shows the work done.")
    finally:
        xvfb.send_signal(signal.SIGTERM)
        xvfb.wait()
        shutil.rmtree(dossier, ignore_errors=True)


if __name__ == "__main__":
    main()
