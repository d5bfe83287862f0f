/*
 * Turns the map picture into a grid holding one table row per pixel, from which the neighbours and
 * then the cursor's moves are derived; the constructor does all that work, and lookups only read
 * the grid.
 */
#include "Geographie.h"

#include "atlas/Regions.h"

namespace zarkane {

namespace {

// The atlas's labelling, on a copy of the picture with its red region white again.
std::vector<std::int32_t> etiqueter(const Bitmap& image, const std::vector<Point>& references) {
    Bitmap blanche = image;
    for (int y = 0; y < blanche.hauteur(); ++y)
        for (int x = 0; x < blanche.largeur(); ++x)
            if (blanche.pixel(x, y) == clRed) blanche.setPixel(x, y, clWhite);
    return Regions(blanche, references).lignes();
}

Voisinage lireVoisinage(const Bitmap& image, const std::vector<std::int32_t>& lignes, const TableWilayas& table) {
    Voisinage v = calculerVoisinage(image, lignes, table.nombre());
    const DonneesEdition* edition = editionDe(table);
    if (edition && image.largeur() == kLargeurCarte && image.hauteur() == kHauteurCarte)
        poserLimites(v, edition->limites);
    return v;
}

}  // namespace

// Members initialise in the header's declaration order, and each of the last three reads an
// earlier one, so moving those declarations would read unbuilt members.
Geographie::Geographie(const Bitmap& image, const TableWilayas& table)
    : largeur_(image.largeur()),
      hauteur_(image.hauteur()),
      references_(table.pointsReference()),
      lignes_(etiqueter(image, references_)),
      voisinage_(lireVoisinage(image, lignes_, table)),
      deplacements_(tableDeplacements(voisinage_)) {}

std::int32_t Geographie::ligne(Point p) const {
    if (p.x < 0 || p.y < 0 || p.x >= largeur_ || p.y >= hauteur_) return -1;
    // Row by row from the top: at width 400, point (3, 2) reads index 2 * 400 + 3 = 803.
    return lignes_[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(p.x)];
}

}  // namespace zarkane
