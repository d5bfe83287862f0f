#pragma once

#include "Voisinage.h"

#include "atlas/Couleur.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarkane {

enum class Direction { Haut, Bas, Gauche, Droite };

// Where each arrow key takes the keyboard cursor from each row, in the order of Direction: to
// the bordering wilaya that lies best in that direction, seen from the row's reference point
// towards a point halfway between the shared outline's centre and the neighbour's reference
// point. "Best" is the smallest angle to the arrow, within 67.5°; with none, the cursor stays.
// Then a wilaya that no arrow reaches takes, from a neighbour, the arrow (within 90°) that
// points most its way, when that arrow stayed put or its wilaya has another way in.
std::vector<std::array<std::int32_t, 4>> tableDeplacements(const Voisinage& voisinage,
                                                           std::span<const Point> references);

// One move of the table above; a row outside the table stays.
std::int32_t deplacer(const Voisinage& voisinage, std::span<const Point> references, std::int32_t depuis,
                      Direction direction);

// Where a wilaya lies, without its name: "au nord-ouest, sur la côte, 4 voisines". The map is cut
// in thirds each way, over the bounds of its regions.
std::string decrirePlace(const Voisinage& voisinage, std::int32_t ligne);

}  // namespace zarkane
