/*
 * Draws one region's cursor as a small RGBA picture cut to the region's box. The box comes from
 * the caller or from a scan of the labels; a second pass over the box then gives each pixel the
 * edge colour, the tint or nothing. Bad sizes, a negative row or an empty box give back an empty
 * picture.
 */
#include "AspectCurseur.h"

#include <algorithm>
#include <cstddef>

namespace zarkane {

ImageCurseur dessinerCurseur(std::span<const std::int32_t> lignes, int largeur, int hauteur, std::int32_t ligne,
                             bool contourSeul, std::optional<Zone> cadre) {
    ImageCurseur image;
    if (ligne < 0 || largeur <= 0 || hauteur <= 0 || lignes.size() != static_cast<std::size_t>(largeur) * hauteur)
        return image;
    // Bounds are tested before the label is read, so neighbours at -1 or past the far side, and a
    // box reaching beyond the picture, are harmless.
    const auto dedans = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < largeur && y < hauteur &&
               lignes[static_cast<std::size_t>(y) * largeur + x] == ligne;
    };
    if (!cadre) {
        // Inverted bounds: the first pixel found sets all four, and droite still at -1 means none
        // was found.
        int gauche = largeur, haut = hauteur, droite = -1, bas = -1;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x)
                if (dedans(x, y)) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        cadre = droite < 0 ? Zone{} : Zone{gauche, haut, droite - gauche + 1, bas - haut + 1};
    }
    const Zone z = *cadre;
    if (z.vide()) return image;
    image.zone = z;
    image.rgba.assign(static_cast<std::size_t>(z.largeur) * z.hauteur * 4, 0);
    for (int y = z.y; y < z.y + z.hauteur; ++y)
        for (int x = z.x; x < z.x + z.largeur; ++x) {
            if (!dedans(x, y)) continue;
            const bool bord = !dedans(x - 1, y) || !dedans(x + 1, y) || !dedans(x, y - 1) || !dedans(x, y + 1);
            if (!bord && contourSeul) continue;
            std::copy_n(bord ? kBordCurseur : kTeinteCurseur, 4,
                        image.rgba.data() + 4 * (static_cast<std::size_t>(y - z.y) * z.largeur + (x - z.x)));
        }
    return image;
}

}  // namespace zarkane
