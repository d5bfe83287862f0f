#pragma once

#include "Progres.h"

#include <cstdint>

namespace zarkane {

// How both shells fill a band on the map of "Mes progrès" and in its legend, 0xRRGGBB:
// Okabe and Ito's orange and blue, told apart by every common colour blindness, with greyscale
// values (about 162 and 87, against 240 for "not asked") apart too.
inline constexpr std::uint32_t kCouleurPasDemandee = 0xF0F0F0;
inline constexpr std::uint32_t kCouleurAReviser = 0xE69F00;
inline constexpr std::uint32_t kCouleurHachure = 0x3A2500;
inline constexpr std::uint32_t kCouleurConnue = 0x0B5A96;
// "Being learnt": a pale blue (grey about 193) dotted with the known blue, one pixel in this
// many across and down.
inline constexpr std::uint32_t kCouleurEnCours = 0x9CCBEB;
inline constexpr int kPeriodePoints = 4;
// "To revise" is crossed by dark hatching: one line in this many, at 45°.
inline constexpr int kPeriodeHachure = 5;

// A band's colour, without its hatching.
constexpr std::uint32_t rgbBande(Bande b) {
    return b == Bande::Connue     ? kCouleurConnue
           : b == Bande::EnCours  ? kCouleurEnCours
           : b == Bande::AReviser ? kCouleurAReviser
                                  : kCouleurPasDemandee;
}

// The colour of pixel (x, y) of a region in band b, `pas` display pixels a map pixel (the
// hatching scales with the display).
constexpr std::uint32_t rgbPixelBande(Bande b, int x, int y, int pas) {
    if (b == Bande::AReviser && ((x + y) / pas) % kPeriodeHachure == 0) return kCouleurHachure;
    if (b == Bande::EnCours && (x / pas) % kPeriodePoints == 0 && (y / pas) % kPeriodePoints == 0)
        return kCouleurConnue;
    return rgbBande(b);
}

}  // namespace zarkane
