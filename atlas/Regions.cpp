/*
 * Labels each white region of a picture by filling outward from the reference points in table
 * order, so an earlier row claims the pixels that a later one might share. Rows that cannot start
 * a fill keep a size of 0, an empty box and the reason in defauts_. The label array doubles as the
 * visited mark.
 */
#include "Regions.h"

#include <algorithm>

namespace zarkane {

Regions::Regions(const Bitmap& image, std::span<const Point> references)
    : largeur_(image.largeur()),
      hauteur_(image.hauteur()),
      lignes_(static_cast<std::size_t>(image.largeur()) * static_cast<std::size_t>(image.hauteur()), kAucune),
      tailles_(references.size(), 0),
      cadres_(references.size()),
      defauts_(references.size(), Defaut::Aucun),
      partages_(references.size(), kAucune) {
    const std::size_t w = static_cast<std::size_t>(largeur_);
    const std::uint8_t* octets = image.donnees();
    auto libre = [&](std::int32_t x, std::int32_t y) {
        const std::size_t i = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
        return lignes_[i] == kAucune && octets[3 * i] == 255 && octets[3 * i + 1] == 255 && octets[3 * i + 2] == 255;
    };

    // Scanline fill: each span taken whole, the rows above and below searched along it.
    struct Graine {
        std::int32_t x, y;
    };
    std::vector<Graine> pile;
    for (std::size_t r = 0; r < references.size(); ++r) {
        const Point p = references[r];
        if (!image.contient(p)) {
            defauts_[r] = Defaut::HorsImage;
            continue;
        }
        // Must come before the colour test: a pixel already labelled is still white, so the row
        // would pass as sound, yet its fill would take nothing and leave size 0 with a one-pixel
        // box.
        if (const std::int32_t deja = ligne(p); deja != kAucune) {
            defauts_[r] = Defaut::Partagee;
            partages_[r] = deja;
            continue;
        }
        if (!(image.pixel(p.x, p.y) == clWhite)) {
            defauts_[r] = Defaut::PasBlanc;
            continue;
        }
        const auto etiquette = static_cast<std::int32_t>(r);
        Cadre& cadre = cadres_[r];
        // Starts on the reference pixel; from the default zeros, the minima could never rise above
        // 0.
        cadre = {p.x, p.y, p.x, p.y};
        std::int32_t taille = 0;
        pile.assign(1, {p.x, p.y});
        while (!pile.empty()) {
            const Graine g = pile.back();
            pile.pop_back();
            // Two spans can seed the same run; whichever seed is popped second finds it labelled
            // and is dropped.
            if (!libre(g.x, g.y)) continue;
            std::int32_t gauche = g.x, droite = g.x;
            while (gauche > 0 && libre(gauche - 1, g.y)) --gauche;
            while (droite + 1 < largeur_ && libre(droite + 1, g.y)) ++droite;
            std::fill(lignes_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(g.y) * w + gauche),
                      lignes_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(g.y) * w + droite + 1),
                      etiquette);
            taille += droite - gauche + 1;
            cadre.gauche = std::min(cadre.gauche, gauche);
            cadre.droite = std::max(cadre.droite, droite);
            cadre.haut = std::min(cadre.haut, g.y);
            cadre.bas = std::max(cadre.bas, g.y);
            // With a span 3..9 and free pixels 3..5 and 8..9 in the next row, seeds go in at 3 and
            // 8 only.
            for (const std::int32_t y : {g.y - 1, g.y + 1}) {
                if (y < 0 || y >= hauteur_) continue;
                // One seed per run of free pixels along the span.
                for (std::int32_t x = gauche; x <= droite; ++x)
                    if (libre(x, y) && (x == gauche || !libre(x - 1, y))) pile.push_back({x, y});
            }
        }
        tailles_[r] = taille;
    }
}

}  // namespace zarkane
