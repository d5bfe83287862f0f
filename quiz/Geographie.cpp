#include "Geographie.h"

#include <exception>

namespace zarkane {

namespace {

std::vector<Point> lireReferences(const TableWilayas& table) {
    std::vector<Point> r;
    for (std::int32_t i = 0; i < table.nombre(); ++i) {
        Point p{-1, -1};
        try {
            p = table.pointReference(i);
        } catch (const std::exception&) {
            // that row has no region; its error shows when the program itself reads the point
        }
        r.push_back(p);
    }
    return r;
}

// White and red alike are region pixels: 4-connected areas from each reference point.
std::vector<std::int32_t> etiqueter(const Bitmap& image, const std::vector<Point>& references) {
    const int l = image.largeur(), h = image.hauteur();
    std::vector<std::int32_t> lignes(static_cast<std::size_t>(l) * static_cast<std::size_t>(h), -1);
    const auto region = [&](int x, int y) {
        const Rgb c = image.pixel(x, y);
        return c == clWhite || c == clRed;
    };
    std::vector<Point> pile;
    for (std::size_t r = 0; r < references.size(); ++r) {
        const Point depart = references[r];
        if (!image.contient(depart) || !region(depart.x, depart.y)) continue;
        if (lignes[static_cast<std::size_t>(depart.y) * l + depart.x] != -1) continue;  // shared: the first row keeps it
        pile.push_back(depart);
        lignes[static_cast<std::size_t>(depart.y) * l + depart.x] = static_cast<std::int32_t>(r);
        while (!pile.empty()) {
            const Point p = pile.back();
            pile.pop_back();
            for (const Point q : {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}}) {
                if (!image.contient(q) || !region(q.x, q.y)) continue;
                std::int32_t& e = lignes[static_cast<std::size_t>(q.y) * l + q.x];
                if (e != -1) continue;
                e = static_cast<std::int32_t>(r);
                pile.push_back(q);
            }
        }
    }
    return lignes;
}

}  // namespace

Geographie::Geographie(const Bitmap& image, const TableWilayas& table)
    : largeur_(image.largeur()), hauteur_(image.hauteur()), references_(lireReferences(table)),
      lignes_(etiqueter(image, references_)),
      voisinage_(calculerVoisinage(image, lignes_, table.nombre())) {}

std::int32_t Geographie::ligne(Point p) const {
    if (p.x < 0 || p.y < 0 || p.x >= largeur_ || p.y >= hauteur_) return -1;
    return lignes_[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(p.x)];
}

}  // namespace zarkane
