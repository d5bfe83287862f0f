#pragma once

#include "Bitmap.h"
#include "Regions.h"

#include <span>

namespace zarkane {

// The 1× point a press acts on when the user presses `pixel` of a display picture drawn at
// `echelle` × the 1× state `carte`; `affichage` are the display picture's regions and
// `references` the table's 1× reference points.
// - On a white pixel of row r's display region: a 1× pixel of r's region (white, or red when r
//   is the highlighted one), so that the press highlights r exactly as a press on r at 1× does:
//   the 1× pixel under `pixel` when it is one; else the one of its four neighbours nearest to
//   `pixel` (a display region reaches only into the 1× black pixels touching its 1× region);
//   else r's reference point.
// - Anywhere else (outline, sea, foreign land, lettering): the 1× pixel under `pixel`.
// At `echelle` 1 that is `pixel` itself.
Point pointVise(const Bitmap& carte, const Regions& affichage, int echelle, Point pixel,
                std::span<const Point> references);

}  // namespace zarkane
