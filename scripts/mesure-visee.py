#!/usr/bin/env python3
"""Presses near the outlines of the map, made and judged from outside as a user would, on the
real program under X (Xvfb and openbox, xcb) at several screen densities (QT_SCALE_FACTOR).

For each factor: PRESSES presses on pure white screen pixels of the map that touch a darker
(outline) pixel, drawn at random with a fixed seed from a screenshot of the window; a screenshot
after each press; a press counts as missed when the pressed pixel is not red afterwards. Then
one press next to the border of each of Alger, Blida and Boumerdès, and a screenshot of each
(FOLDER/visee-<factor>x-<wilaya>.png, with a 6x close-up of the spot, the pressed pixel ringed).

    xvfb-run -a -s "-screen 0 3000x2200x24" python3 scripts/mesure-visee.py \\
        [--programme build/app/zarkane] [--dossier build/captures] [--appuis 30] [FACTOR...]

Needs xvfb, openbox, xdotool and imagemagick. Prints one line per factor: missed presses.
"""
import argparse
import os
import random
import subprocess
import sys
import time

from catalogue import texte

TITRE = texte("TitreFenetre")
# Map pixels at 1x of the three small wilayas' reference points (the table's columns).
PETITES = {"alger": (280, 26), "blida": (283, 31), "boumerdes": (299, 24)}


def x(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


class Capture:
    def __init__(self, fenetre, chemin):
        x("import", "-window", fenetre, chemin)
        self.largeur, self.hauteur = map(int, x("identify", "-format", "%w %h", chemin).split())
        self.octets = subprocess.run(["convert", chemin, "-depth", "8", "rgb:-"], check=True,
                                     capture_output=True).stdout

    def __call__(self, px, py):
        i = 3 * (py * self.largeur + px)
        return tuple(self.octets[i:i + 3])


def blanc(c):
    return c == (255, 255, 255)


def rouge(c):
    return c[0] >= 200 and c[1] <= 60 and c[2] <= 60


def trait(c):
    # Black or a grey mixed from black: an outline as the screen shows it.
    return max(c) < 200 and max(c) - min(c) < 16


def mesurer(programme, nom_facteur, dossier, appuis, graine):
    facteur = float(nom_facteur)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=nom_facteur)
    proc = subprocess.Popen([programme], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        fenetre = ""
        for _ in range(100):
            r = subprocess.run(["xdotool", "search", "--name", TITRE], capture_output=True, text=True)
            if r.stdout.strip():
                fenetre = r.stdout.split()[0]
                break
            time.sleep(0.2)
        if not fenetre:
            sys.exit("mesure-visee : la fenêtre n'est pas apparue")
        time.sleep(1.5)
        geo = dict(l.split("=") for l in x("xdotool", "getwindowgeometry", "--shell", fenetre).split())
        # The map starts under the menu bar: the window is 593 logical pixels high below it.
        haut = round(int(geo["HEIGHT"]) - 593 * facteur)
        largeur, hauteur = round(511 * facteur), round(506 * facteur)
        avant = Capture(fenetre, os.path.join(dossier, f"visee-{nom_facteur}x-avant.png"))

        def cliquer(px, py):
            x("xdotool", "mousemove", "--window", fenetre, str(px), str(py), "click", "1")
            time.sleep(0.3)
            return Capture(fenetre, os.path.join(dossier, "visee-derniere.png"))

        candidats = []
        for py in range(haut + 1, haut + hauteur - 1):
            for px in range(1, largeur - 1):
                if blanc(avant(px, py)) and any(trait(avant(px + dx, py + dy))
                                                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    candidats.append((px, py))
        tirage = random.Random(graine).sample(candidats, appuis)
        manques = [p for p in tirage if not rouge(cliquer(*p)(*p))]

        # Next to a border of each small wilaya: from its reference point rightwards, the last
        # white pixel before the outline.
        for nom, (rx, ry) in PETITES.items():
            px, py = int((rx + 0.5) * facteur), haut + int((ry + 0.5) * facteur)
            for _ in range(round(4 * facteur)):
                if blanc(avant(px, py)):
                    break
                px -= 1
            while blanc(avant(px + 1, py)):
                px += 1
            apres = cliquer(px, py)
            chemin = os.path.join(dossier, f"visee-{nom_facteur}x-{nom}.png")
            os.replace(os.path.join(dossier, "visee-derniere.png"), chemin)
            etat = "rouge" if rouge(apres(px, py)) else "PAS ROUGE"
            d = round(12 * facteur)
            x("convert", chemin, "-crop", f"{2 * d}x{2 * d}+{px - d}+{py - d}", "+repage", "-filter", "point",
              "-resize", "600%", "-fill", "none", "-stroke", "#00c000",
              "-draw", f"circle {6 * d + 3},{6 * d + 3} {6 * d + 3},{6 * d + 12}",
              os.path.join(dossier, f"visee-{nom_facteur}x-{nom}-loupe.png"))
            print(f"  {nom} : appui en ({px}, {py}) de la fenêtre, pixel {etat} -> {chemin}")
        return manques, len(candidats)
    finally:
        proc.terminate()
        proc.wait()


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--programme", default="build/app/zarkane")
    a.add_argument("--dossier", default="build/captures")
    a.add_argument("--appuis", type=int, default=30)
    a.add_argument("--graine", type=int, default=16)
    a.add_argument("facteurs", nargs="*", default=["1", "1.25", "1.5", "2", "3"])
    args = a.parse_args()
    os.makedirs(args.dossier, exist_ok=True)
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        for f in args.facteurs:
            manques, n = mesurer(args.programme, f, args.dossier, args.appuis, args.graine)
            print(f"facteur {f} : {len(manques)} appuis sur {args.appuis} manqués "
                  f"(tirés parmi {n} pixels blancs au bord d'un trait) {manques}")
            sys.stdout.flush()
    finally:
        wm.terminate()


if __name__ == "__main__":
    main()
