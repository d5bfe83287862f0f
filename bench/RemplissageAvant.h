#pragma once

// The span fill the canvas had before the current one, kept as a peer so that a run shows
// the gain on its own machine: a mark vector of the whole picture allocated on every call,
// pixels read and written through the bitmap's out-of-line accessors.

#include "atlas/Bitmap.h"

#include <cstddef>
#include <vector>

namespace zarkane::banc {

inline std::size_t remplissageAvant(Bitmap& image, Point depart, Rgb pinceau, Rgb bordure) {
    if (!image.contient(depart) || image.pixel(depart.x, depart.y) == bordure) return 0;
    const int w = image.largeur();
    const int h = image.hauteur();
    std::vector<bool> marque(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
    const auto libre = [&](int x, int y) {
        return !marque[static_cast<std::size_t>(y) * w + x] && !(image.pixel(x, y) == bordure);
    };
    std::size_t peints = 0;
    std::vector<Point> pile{depart};
    while (!pile.empty()) {
        const Point p = pile.back();
        pile.pop_back();
        if (!libre(p.x, p.y)) continue;
        int gauche = p.x;
        while (gauche > 0 && libre(gauche - 1, p.y)) --gauche;
        int droite = p.x;
        while (droite + 1 < w && libre(droite + 1, p.y)) ++droite;
        for (int x = gauche; x <= droite; ++x) {
            marque[static_cast<std::size_t>(p.y) * w + x] = true;
            image.setPixel(x, p.y, pinceau);
            ++peints;
        }
        for (const int y : {p.y - 1, p.y + 1}) {
            if (y < 0 || y >= h) continue;
            bool dansSegment = false;
            for (int x = gauche; x <= droite; ++x) {
                const bool l = libre(x, y);
                if (l && !dansSegment) pile.push_back({x, y});
                dansSegment = l;
            }
        }
    }
    return peints;
}

}  // namespace zarkane::banc
