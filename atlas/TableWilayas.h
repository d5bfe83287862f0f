#pragma once

#include "Couleur.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarkane {

// The four source columns as the window's resources carry them. Texts are UTF-8.
struct ColonnesSource {
    std::vector<std::string> ListBox9;   // name
    std::vector<std::string> ListBox10;  // postal code
    std::vector<std::string> ListBox11;  // x of the reference point, map pixels
    std::vector<std::string> ListBox12;  // y of the reference point, map pixels, 0 at the top
};

// The 48 rows that ship with the program.
const ColonnesSource& tableLivree();

// The working columns, filled once from the source columns and read only through them.
class TableWilayas {
public:
    explicit TableWilayas(const ColonnesSource& source = tableLivree());

    std::int32_t nombre() const { return static_cast<std::int32_t>(ListBox21.size()); }
    const std::string& nom(std::int32_t r) const;
    const std::string& codePostal(std::int32_t r) const;
    // Converted afresh on every call; throws ErreurConversion for a cell that is not a number.
    Point pointReference(std::int32_t r) const;
    // Every row's reference point, (-1, -1) for a row whose cells do not convert: such a row has
    // no region, and its error shows when the program itself reads that point.
    std::vector<Point> pointsReference() const;

    std::vector<std::string> ListBox21;  // names, also the visible list
    std::vector<std::string> ListBox22;  // postal codes
    std::vector<std::string> ListBox23;  // x
    std::vector<std::string> ListBox24;  // y
};

// Raised for a row index outside a column.
class ErreurIndice : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace zarkane
