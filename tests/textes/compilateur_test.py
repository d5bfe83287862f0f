#!/usr/bin/env python3
"""The catalogue's build step against translations with the faults a translator could make."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

RACINE = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
COMPILATEUR = RACINE / "tools" / "textes" / "compiler.py"
POT = (RACINE / "textes" / "zarkane.pot").read_text(encoding="utf-8")

ENTETE = """msgid ""
msgstr ""
"Language: {code}\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Plural-Forms: nplurals={n}; plural=(n != 1);\\n"
"X-Direction: {sens}\\n"
"X-Language-Name: Test\\n"

"""


def compiler(po, code="en", n=2, sens="ltr"):
    with tempfile.TemporaryDirectory() as d:
        d = pathlib.Path(d)
        (d / "zarkane.pot").write_text(POT, encoding="utf-8")
        (d / f"{code}.po").write_text(ENTETE.format(code=code, n=n, sens=sens) + po, encoding="utf-8")
        r = subprocess.run([sys.executable, str(COMPILATEUR), str(d), str(d / "sortie")], capture_output=True, text=True)
        sortie = (d / "sortie" / "textes.json").read_text(encoding="utf-8") if r.returncode == 0 else ""
        return r.returncode, r.stderr, sortie


class Compilateur(unittest.TestCase):
    def test_une_traduction_juste(self):
        code, err, json = compiler('msgctxt "OuEst"\nmsgid "Où est {1} ?"\nmsgstr "Where is {1}?"\n')
        self.assertEqual(code, 0, err)
        self.assertIn('"OuEst":["Where is {1}?"]', json)

    def test_pluriel_sans_le_nombre(self):
        # Arabic says "two" in the word itself: its forms for 1 and 2 need not repeat the count.
        po = ('msgctxt "PlaceVoisines"\nmsgid "{1} voisine"\nmsgid_plural "{1} voisines"\n'
              'msgstr[0] "{1} ج"\nmsgstr[1] "ولاية مجاورة واحدة"\nmsgstr[2] "ولايتان مجاورتان"\n'
              'msgstr[3] "{1} ولايات"\nmsgstr[4] "{1} ولاية"\nmsgstr[5] "{1} ولاية"\n')
        code, err, json = compiler(po, code="ar", n=6, sens="rtl")
        self.assertEqual(code, 0, err)
        self.assertIn('"ولايتان مجاورتان"', json)

    def test_fautes(self):
        cas = {
            "identifiant inconnu": ('msgctxt "Nulle"\nmsgid "x"\nmsgstr "y"\n', {}),
            "repère perdu": ('msgctxt "OuEst"\nmsgid "Où est {1} ?"\nmsgstr "Where is it?"\n', {}),
            "repère en trop": ('msgctxt "Designe"\nmsgid "Vous avez désigné {1}"\nmsgstr "{1} {2}"\n', {}),
            "formes du pluriel": ('msgctxt "Bilan"\nmsgid "a"\nmsgid_plural "b"\nmsgstr[0] "{1}{2}{3}"\n', {}),
            "pluriel sans nombre nulle part": (
                'msgctxt "PlaceVoisines"\nmsgid "a"\nmsgid_plural "b"\nmsgstr[0] "one"\nmsgstr[1] "many"\n', {}),
            "pluriel perdant deux repères": (
                'msgctxt "Bilan"\nmsgid "a"\nmsgid_plural "b"\nmsgstr[0] "{3}"\nmsgstr[1] "{1}{2}{3}"\n', {}),
            "pluriel perdant l'un puis l'autre": (
                'msgctxt "Bilan"\nmsgid "a"\nmsgid_plural "b"\nmsgstr[0] "{2}{3}"\nmsgstr[1] "{1}{3}"\n', {}),
            "pluriel avec repère en trop": (
                'msgctxt "Bilan"\nmsgid "a"\nmsgid_plural "b"\nmsgstr[0] "{1}{3}"\nmsgstr[1] "{1}{2}{3}{4}"\n', {}),
            "nplurals faux": ("", {"code": "ar", "n": 2}),
            "sens inconnu": ("", {"sens": "haut"}),
            "langue sans règle": ("", {"code": "zz"}),
            "guillemet manquant": ('msgctxt "OuEst"\nmsgid "Où est {1} ?"\nmsgstr "Where\n', {}),
        }
        for nom, (po, options) in cas.items():
            with self.subTest(nom):
                code, err, _ = compiler(po, **options)
                self.assertEqual(code, 1, nom)
                self.assertTrue(err.startswith("textes : "), err)


if __name__ == "__main__":
    unittest.main()
