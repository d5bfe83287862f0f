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

// Where each arrow key takes the keyboard cursor from each row, in the order of Direction: to a
// bordering wilaya, aimed at where it lies as a pupil sees it: the mean of the way from the
// row's centre to the middle of their border and of the way from there on to the neighbour's
// centre (so the way back is the exact opposite). Each row's four arrows are chosen together:
// first as many different neighbours as the arrows can reach within 90°, then as few arrows
// beyond 67.5° as that allows, no arrow staying put with a neighbour within 67.5° of it, the
// smallest angles. A wilaya no arrow reaches then takes, from a neighbour, the arrow (within
// 90°) that points most its way, when that arrow stayed put or its wilaya has another way in.
// A row without pixels stays put.
std::vector<std::array<std::int32_t, 4>> tableDeplacements(const Voisinage& voisinage);

// One move of the table above; a row outside the table stays.
std::int32_t deplacer(const Voisinage& voisinage, std::int32_t depuis, Direction direction);

// Where a wilaya lies, without its name. For an edition's rows, as schools teach it
// (placeScolaire): "au nord-ouest, dans le Tell, wilaya côtière et frontalière, 4 voisines"; for
// any other map, its thirds each way over the bounds of its regions: "au nord-ouest, sur la côte,
// 4 voisines".
std::string decrirePlace(const Voisinage& voisinage, std::int32_t ligne);

}  // namespace zarkane
