/*
 * Supplies the table rows as text columns and turns their coordinate cells into points on request.
 * The source columns are built once, and each TableWilayas copies them into its own working
 * columns, from which its accessors read. A row is tied together only by its index, the same in
 * all four columns. Cell reads go through one bounds check, which throws instead of reading past a
 * column.
 */
#include "TableWilayas.h"

#include "Conversion.h"

#include <exception>
#include <string>

namespace zarkane {

namespace {

// Names letter for letter; postal code of row r is (r + 1) × 1000; reference points in map pixels.
// Laid out by hand: the web tests read these columns from this file.
// clang-format off
ColonnesSource tableInitiale() {
    // Position is the only link between columns: row 0 is "Adrar", "1000", x "191", y "305".
    // Inserting or removing an entry in one column alone shifts all the rows after it.
    return {
    // name
    .ListBox9 = {
        "Adrar", "Chlef", "Laghouat", "Oum El-Bouaghi", "Batna", "Béjaïa", "Biskra", "Béchar",
        "Blida", "Bouira", "Tamanrasset", "Tébessa", "Tlemcen", "Tiaret", "Tizi-Ouzou", "Alger",
        "Djelfa", "Jijel", "Sétif", "Saida", "Skikda", "Sidi Bel-Abbès", "Annaba", "Guelma",
        "Constantine", "Médéa", "Mostaganem", "M'Sila", "Mascara", "Ouargla", "Oran",
        "El - Bayadh", "Illizi", "Bordj Bou - Arreridj", "Boumerdès", "El - Taref", "Tindouf",
        "Tissemsilt", "El - Oued", "Khenchela", "Souk - Ahras", "Tipaza", "Mila", "Ain - Defla",
        "Naâma", "Ain - Temouchent", "Ghardaia", "Relizane",
    },
    // postal code
    .ListBox10 = {
        "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000", "10000", "11000",
        "12000", "13000", "14000", "15000", "16000", "17000", "18000", "19000", "20000", "21000",
        "22000", "23000", "24000", "25000", "26000", "27000", "28000", "29000", "30000", "31000",
        "32000", "33000", "34000", "35000", "36000", "37000", "38000", "39000", "40000", "41000",
        "42000", "43000", "44000", "45000", "46000", "47000", "48000",
    },
    // x
    .ListBox11 = {
        "191", "240", "270", "367", "343", "319", "330", "150", "283", "298", "308", "390", "180",
        "259", "309", "280", "295", "347", "339", "219", "368", "201", "381", "377", "365", "281",
        "223", "309", "214", "356", "196", "237", "395", "312", "299", "391", "57", "251", "378",
        "369", "391", "259", "351", "263", "194", "193", "289", "234",
    },
    // y
    .ListBox12 = {
        "305", "36", "111", "46", "56", "28", "80", "199", "31", "40", "357", "68", "70", "71",
        "23", "26", "93", "25", "41", "87", "25", "76", "19", "34", "35", "46", "43", "66", "58",
        "186", "55", "129", "282", "41", "24", "24", "258", "51", "127", "71", "39", "32", "38",
        "40", "120", "63", "169", "49",
    },
    };
}
// clang-format on

const std::string& cellule(const std::vector<std::string>& colonne, std::int32_t r) {
    // The sign is tested first because a negative index cast to size_t would become a huge value.
    if (r < 0 || static_cast<std::size_t>(r) >= colonne.size()) {
        std::string message = "Indice de liste hors limites (";
        message += std::to_string(r);
        message += ')';
        throw ErreurIndice(message);
    }
    return colonne[static_cast<std::size_t>(r)];
}

}  // namespace

const ColonnesSource& tableLivree() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const ColonnesSource table = tableInitiale();
    return table;
}

TableWilayas::TableWilayas(const ColonnesSource& source) {
    // The name column sets the row count. A shorter column among the other three makes the
    // constructor throw ErreurIndice; extra cells in a longer one are ignored.
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(source.ListBox9.size()); ++r) {
        ListBox21.push_back(cellule(source.ListBox9, r));
        ListBox22.push_back(cellule(source.ListBox10, r));
        ListBox23.push_back(cellule(source.ListBox11, r));
        ListBox24.push_back(cellule(source.ListBox12, r));
    }
}

const std::string& TableWilayas::nom(std::int32_t r) const { return cellule(ListBox21, r); }

const std::string& TableWilayas::codePostal(std::int32_t r) const { return cellule(ListBox22, r); }

Point TableWilayas::pointReference(std::int32_t r) const {
    // Braces evaluate left to right, so when both cells are bad it is the error for x that comes
    // out.
    return {convertirCoordonnee(cellule(ListBox23, r)), convertirCoordonnee(cellule(ListBox24, r))};
}

std::vector<Point> TableWilayas::pointsReference() const {
    std::vector<Point> points;
    for (std::int32_t r = 0; r < nombre(); ++r) {
        // Assigned only once both conversions succeed, so a failure in either leaves (-1, -1)
        // whole, never a valid x beside a bad y. The point is still pushed, which keeps index r of
        // the result equal to table row r.
        Point p{-1, -1};
        try {
            p = pointReference(r);
        } catch (const std::exception&) {}
        points.push_back(p);
    }
    return points;
}

}  // namespace zarkane
