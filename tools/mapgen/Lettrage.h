#pragma once

#include "Composition.h"

#include <string>

namespace zarkane::mapgen {

// Lettering with the Liberation fonts, rendered by Qt without anti-aliasing and thresholded to
// pure black. Needs a QGuiApplication (the offscreen platform will do). The font files are loaded
// from `dossierPolices` by name; a missing file is an error, never a silent fallback.
class Lettrage {
public:
    explicit Lettrage(std::string dossierPolices);

    // `texte` in UTF-8, lines separated by '\n' and centred. `fichier` is a font file name in the
    // folder (e.g. "LiberationSans-Bold.ttf"). With `vertical` the text reads bottom to top.
    // The mask is cropped to the ink.
    Masque rendre(const std::string& texte, const std::string& fichier, int taillePixels, bool vertical = false) const;

private:
    std::string dossier_;
};

}  // namespace zarkane::mapgen
