#!/usr/bin/env python3
"""Turns the catalogue of texts (textes/zarkane.pot, the French source, and one <code>.po per
other language) into the core's tables and the page's data.

Usage: compiler.py <textes folder> <output folder>
Writes Ids.h (the ids, an enum), Donnees.cpp (every language's texts) and textes.json (the
same for the page). Fails with a message naming the file and line on anything a translator
could get wrong: an unknown id, a missing placeholder (a plural form may leave out its count),
a wrong number of plural forms.
"""
import json
import pathlib
import re
import sys

PLACE = re.compile(r"\{(\d+)\}")
ID = re.compile(r"^[A-Z][A-Za-z0-9]*$")
# Plural rules the core knows (Catalogue.cpp), by number of forms gettext gives each language.
FORMES = {"fr": 2, "en": 2, "ar": 6}


class Erreur(Exception):
    pass


def chaine(ligne, ou):
    m = re.match(r'^"(.*)"$', ligne)
    if not m:
        raise Erreur(f"{ou} : chaîne attendue entre guillemets")
    s, sortie, i = m.group(1), [], 0
    while i < len(s):
        c = s[i]
        if c == "\\":
            i += 1
            e = s[i] if i < len(s) else ""
            sortie.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(e) or _(Erreur(f"{ou} : échappement \\{e}")))
        else:
            sortie.append(c)
        i += 1
    return "".join(sortie)


def _(e):
    raise e


def lire_po(chemin):
    """The entries of a .po/.pot file: dicts with ctxt, id, plural, str (list), line."""
    entrees, courante, champ = [], None, None

    def fin():
        if courante is not None:
            entrees.append(courante)

    for n, brute in enumerate(chemin.read_text(encoding="utf-8").splitlines(), 1):
        ou = f"{chemin.name}:{n}"
        ligne = brute.strip()
        if not ligne or ligne.startswith("#"):
            continue
        m = re.match(r"^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(.*)$", ligne)
        if m:
            mot, indice, reste = m.group(1), m.group(2), m.group(3)
            if mot == "msgctxt" or (mot == "msgid" and (courante is None or "id" in courante)):
                fin()
                courante = {"ligne": n, "str": {}}
            if mot.startswith("msgstr"):
                champ = ("str", int(indice) if indice is not None else 0)
                courante["str"][champ[1]] = chaine(reste, ou)
            else:
                champ = {"msgctxt": "ctxt", "msgid": "id", "msgid_plural": "plural"}[mot]
                courante[champ] = chaine(reste, ou)
        elif ligne.startswith('"') and courante is not None and champ is not None:
            if isinstance(champ, tuple):
                courante["str"][champ[1]] += chaine(ligne, ou)
            else:
                courante[champ] += chaine(ligne, ou)
        else:
            raise Erreur(f"{ou} : ligne incomprise")
    fin()
    entete = next((e for e in entrees if "ctxt" not in e and e.get("id") == ""), None)
    if entete is None:
        raise Erreur(f"{chemin.name} : en-tête absent")
    champs = dict(l.split(":", 1) for l in entete["str"].get(0, "").splitlines() if ":" in l)
    champs = {k.strip(): v.strip() for k, v in champs.items()}
    return champs, [e for e in entrees if e is not entete]


def places(texte):
    return sorted(set(PLACE.findall(texte)))


def compiler(dossier, sortie):
    champs, source = lire_po(dossier / "zarkane.pot")
    ids, francais = [], {}
    for e in source:
        ou = f"zarkane.pot:{e['ligne']}"
        i = e.get("ctxt")
        if not i or not ID.match(i):
            raise Erreur(f"{ou} : chaque texte a pour msgctxt un identifiant (Majuscule puis lettres)")
        if i in francais:
            raise Erreur(f"{ou} : identifiant {i} en double")
        ids.append(i)
        francais[i] = [e["id"], e["plural"]] if "plural" in e else [e["id"]]
    langues = [{"code": champs["Language"], "nom": champs["X-Language-Name"], "sens": champs["X-Direction"], "textes": francais}]
    for po in sorted(dossier.glob("*.po")):
        champs, entrees = lire_po(po)
        code = champs.get("Language", "")
        if code not in FORMES:
            raise Erreur(f"{po.name} : langue « {code} » sans règle de pluriel connue ({', '.join(FORMES)})")
        m = re.search(r"nplurals\s*=\s*(\d+)", champs.get("Plural-Forms", ""))
        if not m or int(m.group(1)) != FORMES[code]:
            raise Erreur(f"{po.name} : Plural-Forms doit donner nplurals={FORMES[code]}")
        if champs.get("X-Direction") not in ("ltr", "rtl"):
            raise Erreur(f"{po.name} : X-Direction doit être ltr ou rtl")
        textes = {}
        for e in entrees:
            ou = f"{po.name}:{e['ligne']}"
            i = e.get("ctxt")
            if i not in francais:
                raise Erreur(f"{ou} : identifiant inconnu {i}")
            pluriel = len(francais[i]) > 1
            formes = [e["str"].get(k, "") for k in range(FORMES[code] if pluriel else 1)]
            if (pluriel and len(e["str"]) != FORMES[code]) or (not pluriel and set(e["str"]) != {0}):
                raise Erreur(f"{ou} : {i} : {FORMES[code] if pluriel else 1} forme(s) attendue(s)")
            if not any(formes):
                continue  # not translated yet: the French text stands in
            voulues = places(francais[i][-1])
            omis = set()
            for f in formes:
                manque = set(voulues) - set(places(f))
                omis |= manque
                # As gettext allows, a plural form may leave out the count it follows ("ولايتان"),
                # never another value, nor the same one in every form.
                if set(places(f)) - set(voulues) or (manque and not pluriel) or len(omis) > 1 or (
                        pluriel and all(set(voulues) - set(places(g)) for g in formes)):
                    raise Erreur(f"{ou} : {i} : les repères {{n}} doivent être {voulues}, pas {places(f)}")
            textes[i] = formes
        langues.append({"code": code, "nom": champs["X-Language-Name"], "sens": champs["X-Direction"], "textes": textes})

    sortie.mkdir(parents=True, exist_ok=True)
    ecrire(sortie / "Ids.h", entete_ids(ids))
    ecrire(sortie / "Donnees.cpp", donnees_cpp(ids, langues))
    ecrire(sortie / "textes.json", json.dumps(
        {"ids": ids, "langues": [{k: l[k] for k in ("code", "nom", "sens", "textes")} for l in langues]},
        ensure_ascii=False, separators=(",", ":")))


def ecrire(chemin, texte):
    # Left alone when unchanged, so that nothing is compiled again for nothing.
    if not chemin.exists() or chemin.read_text(encoding="utf-8") != texte:
        chemin.write_text(texte, encoding="utf-8")


def entete_ids(ids):
    lignes = ["// Made by tools/textes/compiler.py from textes/zarkane.pot.", "#pragma once", "",
              "#include <cstddef>", "#include <cstdint>", "", "namespace zarkane {", "",
              "enum class T : std::uint16_t {"]
    lignes += [f"    {i}," for i in ids]
    lignes += ["};", f"inline constexpr std::size_t kNombreTextes = {len(ids)};", "", "}  // namespace zarkane", ""]
    return "\n".join(lignes)


def litteral(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def donnees_cpp(ids, langues):
    l = ["// Made by tools/textes/compiler.py from textes/*.po(t).", '#include "textes/Donnees.h"', "",
         "namespace zarkane::donnees {", "", "namespace {", ""]
    for n, langue in enumerate(langues):
        l.append(f"constexpr Entree kLangue{n}[] = {{")
        for i in ids:
            formes = langue["textes"].get(i)
            if formes is None:
                l.append("    {0, {}},")
            else:
                l.append(f"    {{{len(formes)}, {{{', '.join(litteral(f) for f in formes)}}}}},")
        l.append("};")
        l.append("")
    l.append("}  // namespace")
    l.append("")
    l.append("constexpr DonneesLangue kLanguesTableau[] = {")
    for n, langue in enumerate(langues):
        sens = "true" if langue["sens"] == "rtl" else "false"
        l.append(f"    {{{litteral(langue['code'])}, {litteral(langue['nom'])}, {sens}, kLangue{n}}},")
    l.append("};")
    l.append("const std::span<const DonneesLangue> kLangues(kLanguesTableau);")
    l.append("")
    l.append("constexpr std::string_view kIdsTableau[] = {")
    l += [f"    {litteral(i)}," for i in ids]
    l.append("};")
    l.append("const std::span<const std::string_view> kIds(kIdsTableau);")
    l.append("")
    l.append("}  // namespace zarkane::donnees")
    l.append("")
    return "\n".join(l)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[3], file=sys.stderr)
        sys.exit(2)
    try:
        compiler(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
    except Erreur as e:
        print(f"textes : {e}", file=sys.stderr)
        sys.exit(1)
