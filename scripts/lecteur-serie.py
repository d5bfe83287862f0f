#!/usr/bin/python3
"""What a screen reader gets through one whole series of the exercises, on the real program
under X, driven as a user with xdotool. Used by `scripts/lecteur-ecran.sh serie`; developer
tool, not part of the tests.

    lecteur-serie.py ecouter JOURNAL   logs the accessibility events a reader speaks from
    lecteur-serie.py conduire JOURNAL  plays the series and checks, over the whole of it, that
                                       the map's cursor never says a wilaya's name in Situer

The driver reads the screen as a sighted keyboard user would to steer the cursor (the blue
tint at the reference points), and AT-SPI for everything it checks. Exits 1 when a check fails.
"""
import re
import subprocess
import sys
import tempfile
import time

from catalogue import texte

import pyatspi

TITRE = texte("TitreFenetre")
NOM_CARTE = texte("LecteurCarte")
HAUTEUR_FORMULAIRE = 593  # the client area under the menu bar, logical pixels


def ecrire(journal, texte):
    with open(journal, "a", encoding="utf-8") as f:
        f.write(texte + "\n")


# ---- the listener

def ecouter(journal):
    def nom_de(o):
        try:
            return f"[{o.getRoleName()}] \"{o.name or ''}\""
        except Exception:
            return "[?]"

    def evenement(e):
        try:
            app = e.source.getApplication()
            if app is None or not (app.name or "").lower().startswith("zarkane"):
                return
        except Exception:
            return
        t = e.type
        if t.startswith("object:state-changed:focused") and not e.detail1:
            return
        if t.startswith("object:state-changed:selected") and not e.detail1:
            return
        if t.startswith("object:property-change:accessible-name"):
            texte = f"nom      {nom_de(e.source)}"
        elif t.startswith("object:property-change:accessible-description"):
            texte = f"descr.   {nom_de(e.source)} : \"{e.source.description}\""
        elif t.startswith("object:state-changed:focused"):
            d = e.source.description
            texte = f"focus    {nom_de(e.source)}" + (f" : \"{d}\"" if d else "")
        elif t.startswith("object:state-changed:selected"):
            texte = f"choisi   {nom_de(e.source)}"
        elif t.startswith("window:activate"):
            texte = f"fenêtre  {nom_de(e.source)}"
        elif t.startswith("object:announcement") or t.startswith("object:alert"):
            texte = f"alerte   {nom_de(e.source)}"
        else:
            return
        ecrire(journal, "  < " + texte)

    for t in ("object:property-change:accessible-name", "object:property-change:accessible-description",
              "object:state-changed:focused", "object:state-changed:selected", "window:activate"):
        pyatspi.Registry.registerEventListener(evenement, t)
    pyatspi.Registry.start()


# ---- the driver

class Echec(Exception):
    pass


def xdo(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def table_48():
    """Names and reference points (map pixels) of the program's own table."""
    source = open("atlas/TableWilayas.cpp", encoding="utf-8").read()

    def colonne(nom):
        bloc = re.search(r"\." + nom + r"\s*=\s*\{(.*?)\}", source, re.S).group(1)
        return re.findall(r'"([^"]*)"', bloc)

    noms = colonne("ListBox9")
    xs = list(map(int, colonne("ListBox11")))
    ys = list(map(int, colonne("ListBox12")))
    return noms, list(zip(xs, ys))


class Programme:
    def __init__(self, journal):
        self.journal = journal
        self.fenetre = xdo("search", "--name", TITRE).split()[0]
        self.noms, self.references = table_48()
        self.textes_curseur = []  # (question, text of the map's name) over Situer
        self.fautes = []

    # -- reading

    def application(self):
        bureau = pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            a = bureau.getChildAtIndex(i)
            if a is not None and (a.name or "").lower().startswith("zarkane"):
                return a
        raise Echec("Zarkane n'est pas sur le bus d'accessibilité")

    def objets(self, racine=None):
        pile = [racine or self.application()]
        while pile:
            o = pile.pop()
            if o is None:
                continue
            yield o
            pile.extend(o.getChildAtIndex(i) for i in range(o.childCount - 1, -1, -1))

    def carte(self):
        for o in self.objets():
            if (o.name or "").startswith(NOM_CARTE):
                return o
        raise Echec("la carte est absente de l'arbre")

    def etiquettes(self):
        return [o.name for o in self.objets() if o.getRoleName() == "label" and o.name]

    def question(self):
        for t in self.etiquettes():
            m = re.match(r"Où est (.*) \?$", t) or re.match(r"Wilaya n° (\d+) \?$", t)
            if m:
                return t, (self.noms.index(m.group(1)) if t.startswith("Où") else int(m.group(1)) - 1)
        return None, None

    def boite(self):
        """The modal box's texts and buttons, or None."""
        for o in self.application():
            if o is None or o.getRoleName() not in ("dialog", "alert"):
                continue
            textes = [d.name for d in self.objets(o) if d.getRoleName() == "label" and d.name]
            boutons = {d.name: d for d in self.objets(o) if d.getRoleName() == "push button"}
            return o, textes, boutons
        return None

    def note(self, texte):
        ecrire(self.journal, texte)

    def etat(self, titre):
        c = self.carte()
        self.note(f"--- {titre}")
        self.note(f"    panneau : {' | '.join(self.etiquettes())}")
        self.note(f"    carte   : nom \"{c.name}\" description \"{c.description}\"")

    def lignes_journal(self):
        with open(self.journal, encoding="utf-8") as f:
            return sum(1 for _ in f)

    def verifier(self, condition, faute):
        if not condition:
            self.fautes.append(faute)

    def verifier_evenements(self, debut, fin):
        """Every name the map took in Situer, as the reader was told it, names no wilaya."""
        with open(self.journal, encoding="utf-8") as f:
            lignes = f.read().split("\n")[debut:fin]
        carte = [l for l in lignes if re.match(r"  < (nom|focus) +\[image\] ", l)]
        for l in carte:
            nom = re.search(r'\] "([^"]*)"', l).group(1)
            for n in self.noms:
                if re.search(r"(^|[^\w])" + re.escape(n) + r"($|[^\w])", nom):
                    self.fautes.append(f"événement de la carte qui nomme « {n} » en Situer : {l.strip()}")
        self.note(f"=== Situer : {len(carte)} événements de nom ou de focus de la carte, aucun ne doit nommer une wilaya")

    # -- acting

    def attendre(self, s=0.4):
        time.sleep(s)

    def geometrie(self):
        g = dict(l.split("=") for l in xdo("getwindowgeometry", "--shell", self.fenetre).split())
        return int(g["WIDTH"]), int(g["HEIGHT"])

    def presser(self, point, pourquoi):
        _, h = self.geometrie()
        menu = h - HAUTEUR_FORMULAIRE
        self.note(f">>> souris : appui en {point} de la carte ({pourquoi})")
        xdo("mousemove", "--window", self.fenetre, point[0], menu + point[1], "click", "1")
        xdo("mousemove", "--window", self.fenetre, 1000, 5)
        self.attendre()

    def touches(self, *touches, pourquoi=""):
        self.note(f">>> clavier : {' '.join(touches)}" + (f" ({pourquoi})" if pourquoi else ""))
        for t in touches:
            xdo("key", "--window", self.fenetre, t)
            self.attendre(0.3)
        self.attendre(0.2)

    def menu_mode(self, bas, texte):
        # Alt+A opens "Aide"; Left twice goes to "Mode" past "Carte", its first item active.
        self.note(f">>> clavier : menu Mode, « {texte} »")
        xdo("key", "alt+a")
        self.attendre(0.4)
        xdo("key", "Left", "Left")
        self.attendre(0.4)
        for _ in range(bas):
            xdo("key", "Down")
            self.attendre(0.2)
        xdo("key", "Return")
        self.attendre(0.8)

    def focus_carte(self):
        c = self.carte()
        if c.getState().contains(pyatspi.STATE_FOCUSED):
            return
        for _ in range(4):
            self.touches("Tab", pourquoi="vers la carte")
            if self.carte().getState().contains(pyatspi.STATE_FOCUSED):
                return
        raise Echec("Tab n'amène pas le focus sur la carte")

    def focus_liste(self):
        for _ in range(4):
            liste = next(o for o in self.objets() if o.getRoleName() == "list")
            if liste.getState().contains(pyatspi.STATE_FOCUSED):
                return
            self.touches("Tab", pourquoi="vers la liste")
        raise Echec("Tab n'amène pas le focus sur la liste")

    def cliquer_bouton(self, nom):
        b = self.boite()
        if b is None or nom not in b[2]:
            raise Echec(f"pas de bouton « {nom} »")
        x, y, w, h = b[2][nom].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.note(f">>> souris : clic sur « {nom} »")
        xdo("mousemove", x + w // 2, y + h // 2, "click", "1")
        self.attendre(0.8)

    # -- the cursor, as the screen shows it

    def ligne_curseur(self, rouge):
        """The row whose reference point the cursor's blue tint covers; `rouge` when none shows
        (the cursor on the red region tints it purple)."""
        _, h = self.geometrie()
        menu = h - HAUTEUR_FORMULAIRE
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            subprocess.run(["import", "-window", self.fenetre, f.name], check=True)
            l, _ = map(int, subprocess.run(["identify", "-format", "%w %h", f.name], check=True,
                                           capture_output=True, text=True).stdout.split())
            octets = subprocess.run(["convert", f.name, "-depth", "8", "rgb:-"], check=True,
                                    capture_output=True).stdout
        for r, (px, py) in enumerate(self.references):
            i = 3 * ((menu + py) * l + px)
            rr, vv, bb = octets[i:i + 3]
            if bb - rr > 60 and bb - vv > 40:
                return r
        return rouge

    def lire_curseur(self, demandee, exercice):
        nom = self.carte().name
        texte = nom[len(NOM_CARTE) + 3:] if nom.startswith(NOM_CARTE + " : ") else ""
        self.note(f"  = curseur : \"{nom}\"")
        if exercice == "Situer":
            self.textes_curseur.append((demandee, texte))
            for n in self.noms:
                if re.search(r"(^|[^\w])" + re.escape(n) + r"($|[^\w])", texte):
                    self.fautes.append(f"le curseur dit « {n} » en Situer : \"{nom}\"")
        return texte

    def amener_curseur(self, cible, rouge, exercice, demandee):
        """Arrow keys towards `cible` as the screen shows the cursor; returns where it ends."""
        ici = self.ligne_curseur(rouge)
        vus = {ici}
        fleches = {"Up": (0, -1), "Down": (0, 1), "Left": (-1, 0), "Right": (1, 0)}
        for _ in range(25):
            if ici == cible:
                break
            cx, cy = self.references[ici]
            tx, ty = self.references[cible]
            ordre = sorted(fleches, key=lambda f: -(fleches[f][0] * (tx - cx) + fleches[f][1] * (ty - cy)))
            for f in ordre:
                self.touches(f)
                self.lire_curseur(demandee, exercice)
                suivant = self.ligne_curseur(rouge)
                if suivant not in vus or f == ordre[-1]:
                    ici = suivant
                    vus.add(ici)
                    break
                if suivant != ici:
                    ici = suivant
                    break
        return ici

    # -- one question

    def repondre(self, exercice, facon, juste, rouge):
        """Answers the waiting question; returns the asked row (red afterwards)."""
        texte, demandee = self.question()
        if texte is None:
            raise Echec("pas de question dans le panneau")
        self.etat(f"question : {texte}")
        mauvaise = (demandee + 7) % len(self.noms)
        if facon == "souris":
            self.presser(self.references[demandee if juste else mauvaise],
                         "la bonne wilaya" if juste else f"{self.noms[mauvaise]}, une autre")
        elif facon == "mer":
            self.presser((60, 20), "la mer : pas une réponse")
            self.etat("après l'appui sur la mer")
            self.presser(self.references[demandee], "la bonne wilaya")
        elif facon == "clavier":
            self.focus_carte()
            self.lire_curseur(demandee, exercice)
            if juste:
                self.amener_curseur(demandee, rouge, exercice, demandee)
            else:
                self.touches("Down", "Right", pourquoi="au hasard")
                self.lire_curseur(demandee, exercice)
            self.touches("Return", pourquoi="répond")
        elif facon == "liste":
            self.focus_liste()
            debut = self.noms[demandee][:4]
            self.note(f">>> clavier : « {debut} » tapé dans la liste")
            xdo("type", "--window", self.fenetre, "--delay", "150", debut)
            self.attendre()
            self.touches("Return", pourquoi="répond")
        self.etat("après la réponse")
        if exercice == "Situer" and self.carte().getState().contains(pyatspi.STATE_FOCUSED):
            self.lire_curseur(demandee, exercice)
        return demandee

    def fin(self, titre):
        b = self.boite()
        if b is None:
            raise Echec("pas de boîte de fin")
        o, textes, boutons = b
        self.note(f"--- {titre}")
        self.note(f"    boîte « {o.name} » description \"{o.description}\"")
        for t in textes:
            for ligne in t.split("\n"):
                self.note(f"    texte : {ligne}")
        self.note(f"    boutons : {', '.join(boutons)}")
        return textes, list(boutons)


def conduire(journal):
    p = Programme(journal)
    ok = True
    try:
        p.etat("au démarrage")
        debut_situer = p.lignes_journal()
        p.menu_mode(2, "Situer sur la carte")
        rouge = None
        plan = [("souris", True), ("souris", False), ("clavier", True), ("clavier", False), ("mer", True),
                ("clavier", True), ("souris", False), ("souris", True), ("clavier", True), ("souris", True)]
        for facon, juste in plan:
            rouge = p.repondre("Situer", facon, juste, rouge)
        textes, boutons = p.fin("fin de la série")
        erreurs = len(textes[0].split("\n")) - 1 if textes else 0
        p.verifier(textes and textes[0].startswith("Série 1 : ") and textes[0].split("\n")[0].endswith(" sur 10."),
                   f"texte de la boîte de fin : {textes}")
        p.verifier(boutons == ["Revoir les erreurs", "Série suivante", "Autre série…", "Terminer"],
                   f"boutons de la boîte de fin : {boutons}")
        p.cliquer_bouton("Revoir les erreurs")
        fautes = 0
        while p.boite() is None:
            texte, _ = p.question()
            if texte is None:
                raise Echec("la revue ne pose pas de question")
            rouge = p.repondre("Situer", "clavier" if fautes % 2 else "souris", fautes != 1, rouge)
            fautes += 1
        textes, _ = p.fin("fin de la revue des erreurs")
        p.verifier(fautes == erreurs and textes and textes[0].split("\n")[0].endswith(f" sur {erreurs}."),
                   f"{fautes} questions revues pour {erreurs} erreurs : {textes}")
        fin_situer = p.lignes_journal()
        p.cliquer_bouton("Terminer")
        p.etat("après « Terminer »")

        p.menu_mode(3, "Numéros des wilayas")
        rouge = p.repondre("Numeros", "liste", True, rouge)
        rouge = p.repondre("Numeros", "clavier", True, rouge)
        rouge = p.repondre("Numeros", "souris", False, rouge)
        p.etat("Numéros, trois réponses données")
        p.menu_mode(0, "Apprentissage")
        p.etat("retour à l'apprentissage")
        p.verifier_evenements(debut_situer, fin_situer)
    except Echec as e:
        p.fautes.append(str(e))
    p.note(f"=== Situer : {len(p.textes_curseur)} textes du curseur lus, aucun ne doit nommer une wilaya")
    for f in p.fautes:
        p.note(f"!!! {f}")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("ecouter", "conduire"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(ecouter(sys.argv[2]) if sys.argv[1] == "ecouter" else conduire(sys.argv[2]))
