#pragma once

#include "fiches/CarteVectorielle.h"
#include "fiches/MiseEnPage.h"

#include <cstdint>
#include <vector>

namespace zarkane {

// The numbers' size on the map and in the inset, points.
inline constexpr double kPointsNumeroCarte = 7;
// The inset enlarges the main map at least this much.
inline constexpr double kAgrandissementMin = 2.5;

// Lays the edition's map out in the room (x, y, l, h) on paper, mm: when some wilaya's number
// cannot stand inside it on the main map, an enlarged inset of those wilayas above the main map
// (framed on it). Each number of `numeros` (rows) stands inside its wilaya on the main map where
// it fits, else inside it in the inset, else beside it with a leader over sea, foreign land or
// its own wilaya only; no two numbers' boxes overlap. The same room gives the same map whatever
// the numbers, so that a key lies over its sheet.
void placerCarte(CarteFiche& c, const CarteVectorielle& v, double x, double y, double l, double h,
                 const std::vector<std::int32_t>& numeros);

}  // namespace zarkane
