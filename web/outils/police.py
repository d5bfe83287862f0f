#!/usr/bin/env python3
"""The page's Arabic font: Debian's Noto Sans Arabic (fonts-noto-core, SIL Open Font License
1.1) cut down to the Arabic letters the catalogue and the wilaya names of every edition use, as
WOFF2 (python3-fonttools, python3-brotli), with the package's licence beside it. Fails when the
cut font lacks one of those characters.

Usage: police.py <folder of the site's fonts>
"""
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

RACINE = Path(__file__).resolve().parents[2]
NOTO = Path("/usr/share/fonts/truetype/noto")
FACES = {"zarkane-arabe.woff2": "NotoSansArabic-Regular.ttf", "zarkane-arabe-gras.woff2": "NotoSansArabic-Bold.ttf"}
COPYRIGHT = Path("/usr/share/doc/fonts-noto-core/copyright")
# What the page's @font-face takes from this font (its unicode-range): Arabic, Arabic
# Supplement, and the presentation forms a text may carry.
PLAGES = [(0x0600, 0x06FF), (0x0750, 0x077F), (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]


def arabe(c):
    return any(a <= ord(c) <= b for a, b in PLAGES)


def caracteres():
    """Every Arabic character of the Arabic catalogue and of the editions' Arabic names."""
    sources = [RACINE / "textes" / "ar.po", *sorted((RACINE / "atlas" / "map").glob("Edition*.cpp"))]
    vus = set()
    for f in sources:
        vus |= {c for c in f.read_text(encoding="utf-8") if arabe(c)}
    return "".join(sorted(vus))


def licence():
    """The package's copyright notice for the fonts and the licence's text, from its copyright file."""
    texte = COPYRIGHT.read_text(encoding="utf-8")
    paragraphes = texte.split("\n\n")
    notice = next(p for p in paragraphes if p.startswith("Files: *"))
    ofl = next(p for p in paragraphes if p.startswith("License: OFL-1.1\n"))
    corps = "\n".join("" if l == " ." else l[1:] for l in ofl.splitlines()[1:])
    return (
        "The fonts zarkane-arabe*.woff2 are Noto Sans Arabic (Regular and Bold) from Debian's\n"
        "fonts-noto-core package, cut down to the characters Zarkane shows.\n\n"
        + re.sub(r"\n ", "\n", notice)
        + "\n\n"
        + corps
        + "\n"
    )


def main():
    if len(sys.argv) != 2:
        sys.exit("usage : police.py <dossier des polices>")
    sortie = Path(sys.argv[1])
    sortie.mkdir(parents=True, exist_ok=True)
    texte = caracteres()
    for nom, source in FACES.items():
        options = subset.Options()
        options.flavor = "woff2"
        options.notdef_outline = True
        police = subset.load_font(str(NOTO / source), options)
        s = subset.Subsetter(options)
        s.populate(text=texte)
        s.subset(police)
        subset.save_font(police, str(sortie / nom), options)
        table = TTFont(str(sortie / nom)).getBestCmap()
        manquants = [f"U+{ord(c):04X}" for c in texte if ord(c) not in table]
        if manquants:
            sys.exit(f"{nom} : caractères absents de {source} : {' '.join(manquants)}")
    (sortie / "OFL.txt").write_text(licence(), encoding="utf-8")
    print(f"{sortie} : {len(texte)} caractères arabes")


if __name__ == "__main__":
    main()
