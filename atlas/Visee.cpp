/*
 * Turns a pressed display pixel into a 1× point, preferring one in the region shown there. The
 * pixel's own block is tried first, then its four side neighbours by distance, then the region's
 * reference point.
 */
#include "Visee.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarkane {

namespace {

// Rounds down for negatives too: at scale 3, -1 gives -1 and -4 gives -2, where plain division
// gives 0 and -1.
int blocDe(int v, int echelle) { return v >= 0 ? v / echelle : -((-v + echelle - 1) / echelle); }

}  // namespace

Point pointVise(const Bitmap& carte, const Regions& affichage, int echelle, Point pixel,
                std::span<const Point> references) {
    const Point sous{blocDe(pixel.x, echelle), blocDe(pixel.y, echelle)};
    const std::int32_t r = affichage.ligne(pixel);
    if (r == Regions::kAucune) return sous;

    // A 1× pixel of r's region: white or red at 1×, its block in r's display region.
    auto deLaRegion = [&](Point q) {
        if (!carte.contient(q)) return false;
        const Rgb c = carte.pixel(q.x, q.y);
        return (c == clWhite || c == clRed) && affichage.ligne(pointAffiche(q, echelle)) == r;
    };
    if (deLaRegion(sous)) return sous;

    // Distances in display pixels from the pressed pixel's centre to each neighbour's block.
    const double cx = pixel.x + 0.5, cy = pixel.y + 0.5;
    constexpr int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
    double meilleure = std::numeric_limits<double>::max();
    Point choix = sous;
    for (int k = 0; k < 4; ++k) {
        const Point q{sous.x + dx[k], sous.y + dy[k]};
        if (!deLaRegion(q)) continue;
        // At scale 3, pixel x = 6 has its centre at 6.5: the left block ends at 6, distance 0.5;
        // the right one starts at 9, distance 2.5.
        const double ex = std::max({0.0, q.x * echelle - cx, cx - (q.x + 1) * echelle});
        const double ey = std::max({0.0, q.y * echelle - cy, cy - (q.y + 1) * echelle});
        const double d = std::hypot(ex, ey);
        // Strict, so a tie keeps the earlier candidate in the order left, right, up, down.
        if (d < meilleure) {
            meilleure = d;
            choix = q;
        }
    }
    if (meilleure < std::numeric_limits<double>::max()) return choix;
    if (static_cast<std::size_t>(r) < references.size()) return references[static_cast<std::size_t>(r)];
    return sous;
}

}  // namespace zarkane
