/*
 * Builds the neighbour graph of a labelled map in one pass over its pixels, then averages the sums
 * gathered on the way. Labelled pixels feed the sizes, centres and bounds, while black outline
 * pixels reveal which regions, sea or foreign land face each other. An edition's own borders can
 * afterwards replace the ones found, in the graph already sized by that pass. Both routes store a
 * border in the two regions it separates, so a query needs to look at one side only.
 */
#include "Voisinage.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>

namespace zarkane {

// Only a is range-checked because it is used as an index; b is merely compared, so an unknown row
// simply matches nothing.
bool Voisinage::bordent(std::int32_t a, std::int32_t b) const {
    if (a < 0 || a >= nombre()) return false;
    const auto& f = regions[static_cast<std::size_t>(a)].frontieres;
    return std::any_of(f.begin(), f.end(), [b](const Frontiere& x) { return x.voisine == b; });
}

std::vector<std::int32_t> Voisinage::voisines(std::int32_t r) const {
    std::vector<std::int32_t> v;
    if (r < 0 || r >= nombre()) return v;
    for (const Frontiere& f : regions[static_cast<std::size_t>(r)].frontieres) v.push_back(f.voisine);
    return v;
}

Voisinage calculerVoisinage(const Bitmap& image, std::span<const std::int32_t> lignes, std::int32_t n) {
    const int l = image.largeur(), h = image.hauteur();
    // The label lookup below does no bounds check, so it relies on this size test.
    if (lignes.size() != static_cast<std::size_t>(l) * static_cast<std::size_t>(h))
        throw std::invalid_argument("étiquetage d'une autre taille que l'image");
    Voisinage v;
    // A negative n gives no regions, and valide then rejects every label.
    v.regions.resize(static_cast<std::size_t>(std::max(n, 0)));
    const auto ligne = [&](int x, int y) { return lignes[static_cast<std::size_t>(y) * l + x]; };
    const auto valide = [&](std::int32_t r) { return r >= 0 && r < n; };

    struct Contact {
        std::int64_t nombre = 0, sx = 0, sy = 0;
    };
    // Keyed with the smaller row first, so 5 facing 2 and 2 facing 5 add to the same entry {2, 5}.
    std::map<std::pair<std::int32_t, std::int32_t>, Contact> contacts;
    std::vector<std::int64_t> sx(v.regions.size()), sy(v.regions.size());

    // Minimums start past the last pixel and maximums at -1, so the first labelled pixel sets all
    // four bounds.
    v.gauche = l;
    v.haut = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const std::int32_t r = ligne(x, y);
            if (valide(r)) {
                auto& region = v.regions[static_cast<std::size_t>(r)];
                ++region.taille;
                sx[static_cast<std::size_t>(r)] += x;
                sy[static_cast<std::size_t>(r)] += y;
                v.gauche = std::min(v.gauche, x);
                v.droite = std::max(v.droite, x);
                v.haut = std::min(v.haut, y);
                v.bas = std::max(v.bas, y);
                continue;
            }
            // Pixels on the image's edge lack a neighbour on some side, so they are skipped before
            // ligne and pixel read around them.
            if (x == 0 || y == 0 || x == l - 1 || y == h - 1 || image.pixel(x, y) != clBlack) continue;
            // What lies on either side of this outline pixel, along the row and along the column.
            for (const auto& [ax, ay, bx, by] : {std::array{x - 1, y, x + 1, y}, std::array{x, y - 1, x, y + 1}}) {
                const std::int32_t a = ligne(ax, ay), b = ligne(bx, by);
                if (valide(a) && valide(b) && a != b) {
                    Contact& c = contacts[{std::min(a, b), std::max(a, b)}];
                    ++c.nombre;
                    c.sx += x;
                    c.sy += y;
                    continue;
                }
                // Each side's label is paired with the colour opposite: with region 4 on the left
                // and sea on the right, 4 becomes coastal. One such pixel is enough, whereas a
                // border between regions needs kContactsMin contacts.
                for (const auto& [r, autre] : {std::pair{a, image.pixel(bx, by)}, std::pair{b, image.pixel(ax, ay)}}) {
                    if (!valide(r)) continue;
                    auto& region = v.regions[static_cast<std::size_t>(r)];
                    if (autre == clSea) region.cotiere = true;
                    if (autre == clSilver) region.frontaliere = true;
                }
            }
        }
    // A region without pixels keeps its centre at 0, 0, which avoids dividing by zero.
    for (std::size_t r = 0; r < v.regions.size(); ++r)
        if (v.regions[r].taille > 0) {
            v.regions[r].x = static_cast<double>(sx[r]) / static_cast<double>(v.regions[r].taille);
            v.regions[r].y = static_cast<double>(sy[r]) / static_cast<double>(v.regions[r].taille);
        }
    for (const auto& [paire, c] : contacts) {
        // Contacts at (10, 5) and (10, 6) reach the minimum of 2 and put the middle at (10, 5.5).
        if (c.nombre < Voisinage::kContactsMin) continue;
        const double cx = static_cast<double>(c.sx) / static_cast<double>(c.nombre);
        const double cy = static_cast<double>(c.sy) / static_cast<double>(c.nombre);
        v.regions[static_cast<std::size_t>(paire.first)].frontieres.push_back({paire.second, cx, cy});
        v.regions[static_cast<std::size_t>(paire.second)].frontieres.push_back({paire.first, cx, cy});
    }
    for (auto& region : v.regions)
        std::sort(region.frontieres.begin(), region.frontieres.end(),
                  [](const auto& a, const auto& b) { return a.voisine < b.voisine; });
    return v;
}

// Sizes, centres and bounds are left alone, and the row count comes from v, so v must already have
// its regions. The old borders are cleared before the new ones are checked, so an exception leaves
// v partly filled.
void poserLimites(Voisinage& v, const LimitesEdition& limites) {
    const auto valide = [&](std::int32_t r) { return r >= 0 && r < v.nombre(); };
    for (std::size_t r = 0; r < v.regions.size(); ++r) {
        auto& region = v.regions[r];
        region.frontieres.clear();
        region.cotiere = region.frontaliere = false;
        region.numero = static_cast<std::int32_t>(r) + 1;
    }
    for (const BordureEdition& b : limites.bordures) {
        if (!valide(b.a) || !valide(b.b) || b.a == b.b) throw std::invalid_argument("frontière hors de la table");
        v.regions[static_cast<std::size_t>(b.a)].frontieres.push_back({b.b, b.x, b.y});
        v.regions[static_cast<std::size_t>(b.b)].frontieres.push_back({b.a, b.x, b.y});
    }
    // Unlike a bad border, a row outside the table is skipped here without an error.
    for (std::int32_t r : limites.cotieres)
        if (valide(r)) v.regions[static_cast<std::size_t>(r)].cotiere = true;
    for (std::int32_t r : limites.frontalieres)
        if (valide(r)) v.regions[static_cast<std::size_t>(r)].frontaliere = true;
    // Borders were appended in the edition's order, so sorting restores the increasing row order
    // that Region promises.
    for (auto& region : v.regions)
        std::sort(region.frontieres.begin(), region.frontieres.end(),
                  [](const auto& a, const auto& b) { return a.voisine < b.voisine; });
}

}  // namespace zarkane
