#pragma once

#include "Geo.h"

#include <vector>

namespace zarkane::mapgen {

// Continuous picture coordinates: pixel (i, j) covers [i, i + 1) × [j, j + 1), y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;
};

using AnneauPx = std::vector<Vec2>;
using SurfacePx = std::vector<AnneauPx>;

// x = a·lon + b·lat + c, y = d·lon + e·lat + f (degrees to picture pixels).
struct Affine {
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    Vec2 operator()(LonLat p) const { return {a * p.lon + b * p.lat + c, d * p.lon + e * p.lat + f}; }
};

SurfacePx projeter(const Surface& s, const Affine& t);

// Distance in pixels from p to the outline of s: positive inside, negative outside (even-odd).
double margeSignee(const SurfacePx& s, Vec2 p);

// One reference point and the wilaya it must fall in.
struct Contrainte {
    const Surface* surface = nullptr;
    Vec2 point;  // centre of the reference pixel
};

// Fits the six coefficients so that every point lies inside its own surface with the largest
// smallest margin, keeping `contour` (the whole country) within `cadre` pixels of the picture's
// edges. Deterministic compass search from `depart`; the result is rounded to 1e-4 (slopes)
// and 1e-3 (offsets), so that the bytes do not hang on the last bits of a double.
Affine ajusterProjection(const std::vector<Contrainte>& contraintes, const Surface& contour, int largeur, int hauteur,
                         double cadre, Affine depart);

}  // namespace zarkane::mapgen
