/*
 * Finds the box of the red pixels and chooses a spot for the hint that keeps clear of such a box.
 * The second function expects the mouse, the box and the client area in the same coordinates, and
 * works on rectangles alone, never on pixels.
 */
#include "Bulle.h"

#include <algorithm>

namespace zarkane {

Zone zoneRouge(const Bitmap& image) {
    int gauche = image.largeur(), haut = image.hauteur(), droite = -1, bas = -1;
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            if (image.pixel(x, y) == clRed) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    // Both ends are inclusive, hence the + 1: red from column 3 to column 5 is 3 wide.
    return droite < 0 ? Zone{} : Zone{gauche, haut, droite - gauche + 1, bas - haut + 1};
}

std::optional<Point> placeBulle(Point souris, int largeur, int hauteur, const Zone& rouge, const Zone& client) {
    // Pixels between the hint and the mouse or the region; the usual place is under the
    // pointer's arrow, a little to its right.
    constexpr int ecart = 4, dessousX = 2, dessousY = 20;
    const int mx = souris.x, my = souris.y;
    // In order of preference. With the mouse at (100, 50) and a hint of 80 × 20, the first is
    // (102, 70) and the second (102, 26).
    const Point places[] = {
        {mx + dessousX, my + dessousY},        {mx + dessousX, my - ecart - hauteur},
        {mx - ecart - largeur, my + dessousY}, {mx - ecart - largeur, my - ecart - hauteur},
        {mx, rouge.y + rouge.hauteur + ecart}, {mx, rouge.y - ecart - hauteur},
        {rouge.x + rouge.largeur + ecart, my}, {rouge.x - ecart - largeur, my},
    };
    const auto dedans = [&](Point p) {
        return p.x >= client.x && p.y >= client.y && p.x + largeur <= client.x + client.largeur &&
               p.y + hauteur <= client.y + client.hauteur;
    };
    // Right and bottom ends are exclusive, so a hint that merely touches the red box is free.
    const auto libre = [&](Point p) {
        return rouge.vide() || p.x >= rouge.x + rouge.largeur || p.x + largeur <= rouge.x ||
               p.y >= rouge.y + rouge.hauteur || p.y + hauteur <= rouge.y;
    };
    // The last four places are measured from the red box, which gives them no meaning when it is
    // empty.
    const std::size_t essais = rouge.vide() ? 4 : std::size(places);
    for (std::size_t k = 0; k < essais; ++k)
        if (dedans(places[k]) && libre(places[k])) return places[k];
    return std::nullopt;
}

}  // namespace zarkane
