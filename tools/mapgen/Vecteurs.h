#pragma once

#include "Geo.h"
#include "Projection.h"

#include <string>
#include <vector>

namespace zarkane::mapgen {

// The radius, in pixels of the 1× picture, of the disc a wilaya's number needs (two digits of
// kTailleNumero); a number whose disc does not fit inside its wilaya stands beside it.
inline constexpr double kRayonNumero = 4.5;
inline constexpr double kTailleNumero = 6.0;

// An edition's outlines as SVG, in the 1× picture's frame (pixels, y down, the projection `t`
// of the pictures). `surfaces[k]` belongs to row `ligneDe[k]`; the lines between surfaces of
// one row (a wilaya and those later carved from it) are left out. One closed path per row
// (id "w<row + 1>"), then per row its number (the wilaya's number, row + 1): at the point
// farthest inside the wilaya when its disc fits there, else beside it, outside Algeria where
// possible, with a dot at that point and a leader to the number.
std::string vectoriser(const std::vector<const Surface*>& surfaces, const std::vector<int>& ligneDe, int lignes,
                       const Affine& t, int largeur, int hauteur);

}  // namespace zarkane::mapgen
