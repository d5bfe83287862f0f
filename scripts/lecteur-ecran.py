#!/usr/bin/python3
# Prints what a screen reader reads of the running Zarkane over AT-SPI: each object's role,
# name and description, its relations, and the list rows that are selected or described.
# Developer tool, used by scripts/lecteur-ecran.sh; not part of the tests.
import sys

import pyatspi


def lignes(objet, profondeur, sortie):
    role = objet.getRoleName()
    nom = objet.name or ""
    description = objet.description or ""
    etats = objet.getState()
    if role == "list item" and not description and not etats.contains(pyatspi.STATE_SELECTED):
        return
    texte = f"{'  ' * profondeur}[{role}] \"{nom}\""
    if description:
        texte += f" description=\"{description}\""
    if etats.contains(pyatspi.STATE_SELECTED):
        texte += " (sélectionné)"
    if etats.contains(pyatspi.STATE_FOCUSED):
        texte += " (focus)"
    for relation in objet.getRelationSet():
        cibles = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        texte += f" {pyatspi.relationToString(relation.getRelationType())}={cibles}"
    sortie.append(texte)
    for i in range(objet.childCount):
        enfant = objet.getChildAtIndex(i)
        if enfant is not None:
            lignes(enfant, profondeur + 1, sortie)


def main():
    titre = sys.argv[1] if len(sys.argv) > 1 else ""
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        application = bureau.getChildAtIndex(i)
        if application is not None and application.name.lower().startswith("zarkane"):
            sortie = []
            lignes(application, 0, sortie)
            print(f"--- {titre}")
            print("\n".join(sortie))
            return 0
    print("lecteur-ecran: Zarkane n'est pas sur le bus d'accessibilité", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
