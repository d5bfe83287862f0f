#pragma once

#include "Curseur.h"
#include "Voisinage.h"

#include "atlas/Bitmap.h"
#include "atlas/TableWilayas.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zarkane {

// The map's wilaya regions and which border which, read once from the picture with its red
// region taken as white (the picture is the program's state; the regions never change). With an
// edition's own table on a picture of its size, the borders and coasts are the edition's
// measured ones (the picture meets its neighbours in a single pixel in places).
class Geographie {
public:
    Geographie(const Bitmap& image, const TableWilayas& table);

    // The row whose region holds p; -1 on an outline, the sea, foreign land, white that no
    // reference point reaches, or outside the picture.
    std::int32_t ligne(Point p) const;
    const std::vector<std::int32_t>& lignes() const { return lignes_; }
    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }

    const Voisinage& voisinage() const { return voisinage_; }
    // tableDeplacements() of voisinage(), made once.
    const std::vector<std::array<std::int32_t, 4>>& deplacements() const { return deplacements_; }
    // Each row's reference point; (-1, -1) for one whose text does not convert.
    const std::vector<Point>& references() const { return references_; }

private:
    int largeur_ = 0, hauteur_ = 0;
    std::vector<Point> references_;
    std::vector<std::int32_t> lignes_;
    Voisinage voisinage_;
    std::vector<std::array<std::int32_t, 4>> deplacements_;
};

}  // namespace zarkane
