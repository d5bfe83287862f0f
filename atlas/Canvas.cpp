#include "Canvas.h"

#include <vector>

namespace zarkane {

std::optional<Rgb> Canvas::pixel(Point p) const {
    if (!image_.contient(p)) return std::nullopt;
    return image_.pixel(p.x, p.y);
}

// Span fill: each stack entry is a seed; the span through it is painted, then the rows above
// and below are scanned for new seeds. A painted pixel cannot be seeded again unless the brush
// equals a colour already there, so `marque` remembers what has been taken.
std::size_t Canvas::floodFillBorder(Point depart, Rgb bordure) {
    if (!image_.contient(depart) || image_.pixel(depart.x, depart.y) == bordure) return 0;

    const int w = image_.largeur();
    const int h = image_.hauteur();
    std::vector<bool> marque(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
    auto libre = [&](int x, int y) {
        return !marque[static_cast<std::size_t>(y) * w + x] && !(image_.pixel(x, y) == bordure);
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
            image_.setPixel(x, p.y, pinceau_);
            ++peints;
        }
        for (int dy : {-1, 1}) {
            const int y = p.y + dy;
            if (y < 0 || y >= h) continue;
            bool dansSegment = false;
            for (int x = gauche; x <= droite; ++x) {
                const bool l = libre(x, y);
                if (l && !dansSegment) pile.push_back({x, y});
                dansSegment = l;
            }
        }
    }
    if (peints > 0 && onChange) onChange();
    return peints;
}

}  // namespace zarkane
