#pragma once

#include "atlas/Bitmap.h"
#include "atlas/Editions.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zarkane {

// Which wilayas border which, read from a picture and its labelling (one row per pixel, -1 off
// the regions). Two regions border when they face each other across a one-pixel outline, in a
// row or a column, at least kContactsMin times: a single contact is where outlines meet in a
// point. Coordinates are map pixels.
struct Voisinage {
    static constexpr std::int32_t kContactsMin = 2;

    struct Frontiere {
        std::int32_t voisine = 0;
        double x = 0, y = 0;  // middle of the border: of the outline pixels between the two regions, or
                              // of the shared boundary for an edition's measured borders
    };
    struct Region {
        std::vector<Frontiere> frontieres;  // by increasing row
        double x = 0, y = 0;                // centre of the region's pixels
        bool cotiere = false;               // faces the sea across its outline
        bool frontaliere = false;           // faces foreign land across its outline
        std::int32_t numero = 0;            // the wilaya's number for an edition's rows, else 0
        bool vide() const { return taille == 0; }
        std::int64_t taille = 0;  // pixels
    };

    std::vector<Region> regions;  // one per table row
    // Bounds of every labelled pixel, inclusive.
    std::int32_t gauche = 0, haut = 0, droite = -1, bas = -1;

    std::int32_t nombre() const { return static_cast<std::int32_t>(regions.size()); }
    bool bordent(std::int32_t a, std::int32_t b) const;
    std::vector<std::int32_t> voisines(std::int32_t r) const;
};

// lignes: row-major labels of `image`'s pixels; n: the table's row count. Sea and foreign land
// are the picture's light cyan and silver.
Voisinage calculerVoisinage(const Bitmap& image, std::span<const std::int32_t> lignes, std::int32_t n);

// The borders, coasts and frontiers an edition's map was drawn with (measured on its polygons by
// the map generator) in place of those read from the picture, and each row's wilaya number (row
// + 1); the regions' pixels stay.
void poserLimites(Voisinage& voisinage, const LimitesEdition& limites);

}  // namespace zarkane
