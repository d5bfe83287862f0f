#pragma once

#include "Composition.h"

#include "atlas/TableWilayas.h"

#include <ostream>

namespace zarkane::mapgen {

struct Fidelite {
    double mediane = 0;
    double minNonAgrandies = 1;
};

// For each wilaya: its white pixels, and the intersection over union between its region (white
// pixels plus the black pixels 4-adjacent to them) and its true polygon rasterised with the same
// transform. Prints the table to `out`, with `objectif` as the median's goal.
Fidelite mesurerFidelite(const Plan& plan, const TableWilayas& table, std::ostream& out, double objectif = 0.90);

}  // namespace zarkane::mapgen
