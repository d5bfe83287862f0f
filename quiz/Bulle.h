#pragma once

#include "atlas/Bitmap.h"

#include <optional>

namespace zarkane {

// The bounding box of the picture's red pixels (map pixels); empty when nothing is red.
Zone zoneRouge(const Bitmap& image);

// Where the map's hint goes so that it never covers the red region: the first of eight places
// (below right of the mouse, above it, below left, above left; then below the region, above
// it, to its right, to its left) that lies inside `client` and does not overlap `rouge`;
// none when every place fails. An empty `rouge` forbids nothing and the places beside it are
// not tried. All in one coordinate system, y growing downwards; the place is the hint's
// top-left corner.
std::optional<Point> placeBulle(Point souris, int largeur, int hauteur, const Zone& rouge, const Zone& client);

}  // namespace zarkane
