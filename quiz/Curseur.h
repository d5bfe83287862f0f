#pragma once

#include "Voisinage.h"

#include "atlas/Couleur.h"

#include <cstdint>
#include <span>
#include <string>

namespace zarkane {

enum class Direction { Haut, Bas, Gauche, Droite };

// The keyboard cursor's move from row `depuis` by one arrow key: to the bordering wilaya that
// lies best in that direction, seen from `depuis`'s reference point towards a point halfway
// between the shared outline's centre and the neighbour's reference point. "Best" is the
// smallest angle to the arrow, within 67.5°; with none, the cursor stays.
std::int32_t deplacer(const Voisinage& voisinage, std::span<const Point> references, std::int32_t depuis,
                      Direction direction);

// Where a wilaya lies, without its name: "au nord-ouest, sur la côte, 4 voisines". The map is cut
// in thirds each way, over the bounds of its regions.
std::string decrirePlace(const Voisinage& voisinage, std::int32_t ligne);

}  // namespace zarkane
