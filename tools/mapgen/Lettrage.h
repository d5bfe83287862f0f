#pragma once

#include "Composition.h"

#include <string>

namespace zarkane::mapgen {

// Lettering with the fonts of one folder (the Liberation fonts for French, Noto Kufi Arabic for
// Arabic), rendered by Qt without anti-aliasing and thresholded to pure black; Qt's text layout
// (HarfBuzz) shapes Arabic and sets it right to left. Needs a QGuiApplication (the offscreen
// platform will do). The font files are loaded from `dossierPolices` by name; a missing file is
// an error naming `paquet` (the Debian package that ships it), never a silent fallback, and so is
// a character the font has no glyph for.
class Lettrage {
public:
    Lettrage(std::string dossierPolices, std::string paquet);

    // `texte` in UTF-8, lines separated by '\n' and centred. `fichier` is a font file name in the
    // folder (e.g. "LiberationSans-Bold.ttf"; "Bold" and "Italic" in the name select the style).
    // With `vertical` the text is turned a quarter left: its lines run bottom to top, so a French
    // name begins at the bottom and an Arabic one at the top. The mask is cropped to the ink.
    Masque rendre(const std::string& texte, const std::string& fichier, int taillePixels, bool vertical = false) const;

private:
    std::string dossier_;
    std::string paquet_;
};

}  // namespace zarkane::mapgen
