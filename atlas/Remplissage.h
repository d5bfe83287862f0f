#pragma once

#include "Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zarkane {

// How rows are scanned and painted. Both give the same bytes; the SSE2 path works 16 pixels
// at a time and exists only where the compiler targets SSE2 (always on x86-64).
enum class CheminRemplissage { Scalaire, Sse2 };

bool cheminDisponible(CheminRemplissage chemin);
CheminRemplissage meilleurChemin();

// Working memory kept between fills so that a small region costs no allocation:
// one bit per pixel (bit y × width + x) marking what the current fill has taken (all zero
// between fills),
// and the spans painted so far, which also serve to clear those marks afterwards.
struct TamponRemplissage {
    // An inclusive pixel range on row y. `sens` is the direction of the row it was found
    // from (0 for the first span), where [parentGauche, parentDroite] was already taken.
    struct Segment {
        std::int32_t y, gauche, droite;
        std::int32_t sens, parentGauche, parentDroite;
    };
    std::vector<std::uint8_t> marques;
    std::vector<Segment> segments;
};

// Border flood fill: paints `pinceau` on every pixel 4-connected to `depart` through pixels
// that are not of the colour `bordure`. Nothing when `depart` is outside or on the border.
// Returns the number of pixels painted. An unavailable path falls back to the scalar one.
std::size_t remplirBordure(Bitmap& image, Point depart, Rgb pinceau, Rgb bordure, TamponRemplissage& tampon,
                           CheminRemplissage chemin = meilleurChemin());

}  // namespace zarkane
