/*
 * Builds a table from columns of text and reads it back by row, counted from 0: a name, a postal
 * code or a reference point. The default table must match the delivered source column for column;
 * small hand-made sources then show what the copy and the readers refuse. Building copies text
 * only, so a bad number shows up at the read and not at construction.
 */
#include "atlas/Conversion.h"
#include "atlas/TableWilayas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace zarkane {
namespace {

TEST(TableWilayas, LesColonnesDeTravailCopientLaSourceDansLOrdre) {
    const ColonnesSource& source = tableLivree();
    const TableWilayas table;
    ASSERT_EQ(table.nombre(), 48);
    EXPECT_EQ(table.ListBox21, source.ListBox9);
    EXPECT_EQ(table.ListBox22, source.ListBox10);
    EXPECT_EQ(table.ListBox23, source.ListBox11);
    EXPECT_EQ(table.ListBox24, source.ListBox12);
    EXPECT_EQ(table.nom(0), "Adrar");
    EXPECT_EQ(table.nom(47), "Relizane");
}

// Row 0 must give "1000" and row 47 "48000", compared as text.
TEST(TableWilayas, CodePostalDeLaLigneRVautRPlusUnFoisMille) {
    const TableWilayas table;
    for (std::int32_t r = 0; r < table.nombre(); ++r)
        EXPECT_EQ(table.codePostal(r), std::to_string((r + 1) * 1000)) << "ligne " << r;
}

TEST(TableWilayas, NomsLettrePourLettre) {
    const TableWilayas table;
    EXPECT_EQ(table.nom(3), "Oum El-Bouaghi");
    // The literal is split because "a" is a hexadecimal digit: unsplit, \xAF would swallow it into
    // one escape too large for a char. "\xA2ma" below needs no split, since "m" ends the escape.
    EXPECT_EQ(table.nom(5),
              "B\xC3\xA9ja\xC3\xAF"
              "a");
    EXPECT_EQ(table.nom(27), "M'Sila");
    EXPECT_EQ(table.nom(31), "El - Bayadh");
    EXPECT_EQ(table.nom(33), "Bordj Bou - Arreridj");
    EXPECT_EQ(table.nom(44), "Na\xC3\xA2ma");
}

struct CasPoint {
    std::int32_t ligne;
    const char* nom;
    Point point;
};

// Lets GoogleTest print the name in place of the raw bytes of the struct.
void PrintTo(const CasPoint& c, std::ostream* os) { *os << c.nom; }

class PointsDeReference : public testing::TestWithParam<CasPoint> {};

TEST_P(PointsDeReference, SontConvertisDepuisLeTexte) {
    const TableWilayas table;
    EXPECT_EQ(table.nom(GetParam().ligne), GetParam().nom);
    EXPECT_EQ(table.pointReference(GetParam().ligne), GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(Exemples, PointsDeReference,
                         testing::Values(CasPoint{15, "Alger", {280, 26}}, CasPoint{36, "Tindouf", {57, 258}},
                                         CasPoint{10, "Tamanrasset", {308, 357}}, CasPoint{0, "Adrar", {191, 305}},
                                         CasPoint{47, "Relizane", {234, 49}}));

// insert returns false in second for a pair already in the set, so a failure names the later of
// the two equal rows.
TEST(TableWilayas, LesQuaranteHuitPointsSontDistincts) {
    const TableWilayas table;
    std::set<std::pair<int, int>> vus;
    for (std::int32_t r = 0; r < table.nombre(); ++r) {
        const Point p = table.pointReference(r);
        EXPECT_TRUE(vus.insert({p.x, p.y}).second) << "ligne " << r;
    }
}

// -1 and 48 are the nearest values outside the valid rows 0 to 47.
TEST(TableWilayas, UneLigneHorsTableEstRefusee) {
    const TableWilayas table;
    for (std::int32_t r : {-1, 48}) {
        EXPECT_THROW(table.nom(r), ErreurIndice);
        EXPECT_THROW(table.codePostal(r), ErreurIndice);
        EXPECT_THROW(table.pointReference(r), ErreurIndice);
    }
}

// The name column sets the row count. Two names with one code cannot be filled, so the constructor
// throws; one name with two codes gives one row, and the second code is dropped.
TEST(TableWilayas, LaCopieCompteLaColonneDesNoms) {
    ColonnesSource courte{{"A", "B"}, {"1000"}, {"1", "2"}, {"3", "4"}};
    EXPECT_THROW(TableWilayas{courte}, ErreurIndice);

    ColonnesSource longue{{"A"}, {"1000", "2000"}, {"1", "2"}, {"3", "4"}};
    const TableWilayas table(longue);
    EXPECT_EQ(table.nombre(), 1);
    EXPECT_EQ(table.ListBox22.size(), 1u);
}

TEST(TableWilayas, UneCelluleIllisibleLeveLErreurALaLecture) {
    ColonnesSource source{{"A"}, {"1000"}, {"12x"}, {"3"}};
    const TableWilayas table(source);  // the copy itself does not convert
    EXPECT_THROW(table.pointReference(0), ErreurConversion);
}

}  // namespace
}  // namespace zarkane
