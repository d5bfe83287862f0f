#pragma once

#include "Composition.h"

#include "atlas/TableWilayas.h"

#include <cstdint>
#include <vector>

namespace zarkane::mapgen {

// Checks every promise the picture makes to the program, on the finished bitmap and its bytes:
// format, colours, frame, one closed white region per wilaya holding its reference point, the
// regions covering all white pixels, minimum sizes, lettering clear of Algeria, with
// `departBechar` the starting point of the highlight inside "Béchar", and ColorierWilaya
// identifying every row. Throws std::runtime_error naming the first broken rule.
void controler(const Plan& plan, const Bitmap& image, const std::vector<std::uint8_t>& octets,
               const TableWilayas& table, bool departBechar);

}  // namespace zarkane::mapgen
