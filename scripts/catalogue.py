"""The French text of an id of the catalogue (textes/zarkane.pot), for the scripts of this folder."""
import pathlib
import re

_POT = pathlib.Path(__file__).resolve().parent.parent / "textes" / "zarkane.pot"


def texte(ident):
    m = re.search(r'^msgctxt "%s"\nmsgid "(.*)"$' % re.escape(ident), _POT.read_text(encoding="utf-8"), re.M)
    if not m:
        raise KeyError(ident)
    return m.group(1)
