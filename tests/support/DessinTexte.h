#pragma once

// Tiny bitmaps drawn as text, one character a pixel:
// '#' black, '.' white, 'R' red, '~' sea, 's' silver, 'y' yellow.

#include "atlas/Bitmap.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane::test {

inline Rgb couleurDe(char c) {
    switch (c) {
    case '#': return clBlack;
    case '.': return clWhite;
    case 'R': return clRed;
    case '~': return clSea;
    case 's': return clSilver;
    case 'y': return clYellow;
    }
    throw std::invalid_argument(std::string("caractère de dessin inconnu : ") + c);
}

inline char caractereDe(Rgb c) {
    for (char k : std::string_view("#.R~sy"))
        if (couleurDe(k) == c) return k;
    return '?';
}

inline Bitmap dessin(const std::vector<std::string_view>& l) {
    Bitmap b(static_cast<int>(l.front().size()), static_cast<int>(l.size()));
    for (int y = 0; y < b.hauteur(); ++y) {
        if (l[y].size() != l.front().size()) throw std::invalid_argument("lignes de longueurs différentes");
        for (int x = 0; x < b.largeur(); ++x) b.setPixel(x, y, couleurDe(l[y][x]));
    }
    return b;
}

inline Bitmap dessin(std::initializer_list<std::string_view> lignes) {
    return dessin(std::vector<std::string_view>(lignes));
}

// The picture back as text, rows joined by '\n', for readable comparisons.
inline std::string texte(const Bitmap& b) {
    std::string s;
    for (int y = 0; y < b.hauteur(); ++y) {
        if (y) s += '\n';
        for (int x = 0; x < b.largeur(); ++x) s += caractereDe(b.pixel(x, y));
    }
    return s;
}

inline std::string texte(std::initializer_list<std::string_view> lignes) { return texte(dessin(lignes)); }

}  // namespace zarkane::test
