#include "atlas/Carte.h"
#include "atlas/Conversion.h"
#include "support/DessinTexte.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zarkane {
namespace {

using test::dessin;
using test::texte;

// Four regions A, B (top) and C, D (bottom), sea at the top right, foreign land below it.
Bitmap carteDeTest() {
    return dessin({"##########~~", "#....#...#~~", "#....#...#~~", "##########ss", "#....#...#ss", "#....#...#ss",
                   "##########ss"});
}

// Row r's reference point lies in region A, B, C, D in that order.
ColonnesSource tableDeTest() {
    return {{"A", "B", "C", "D"}, {"1000", "2000", "3000", "4000"}, {"2", "7", "1", "8"}, {"1", "2", "5", "4"}};
}

// The fixture with only the region of row r red.
std::string avecRouge(int r) {
    Bitmap b = carteDeTest();
    const int x0[] = {1, 6, 1, 6}, x1[] = {4, 8, 4, 8}, y0[] = {1, 1, 4, 4};
    if (r >= 0)
        for (int y = y0[r]; y < y0[r] + 2; ++y)
            for (int x = x0[r]; x <= x1[r]; ++x) b.setPixel(x, y, clRed);
    return texte(b);
}

struct Etape {
    Point p;
    int rouge;  // row whose region is red afterwards, -1 for none
    std::int32_t courant;
};

struct Scenario {
    const char* nom;
    std::vector<Etape> etapes;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.nom; }

class ColorierWilaya : public testing::TestWithParam<Scenario> {};

TEST_P(ColorierWilaya, DeplaceLeRougeEtIdentifieLaWilaya) {
    Carte carte(carteDeTest(), TableWilayas(tableDeTest()));
    ASSERT_EQ(carte.AncienPoint, (Point{140, 200}));
    ASSERT_EQ(carte.Courant, 0);
    int n = 0;
    for (const Etape& e : GetParam().etapes) {
        SCOPED_TRACE("étape " + std::to_string(n++));
        carte.ColorierWilaya(e.p);
        EXPECT_EQ(texte(carte.image()), avecRouge(e.rouge));
        EXPECT_EQ(carte.AncienPoint, e.p);
        EXPECT_EQ(carte.Courant, e.courant);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, ColorierWilaya,
    testing::Values(Scenario{"premierAppelPuisContourPuisAutreRegion",
                             {{{3, 2}, 0, 0}, {{5, 1}, -1, 0}, {{7, 5}, 3, 3}}},
                    Scenario{"contourNeChangePasCourant", {{{6, 1}, 1, 1}, {{0, 0}, -1, 1}, {{4, 3}, -1, 1}}},
                    Scenario{"merEtEtrangerEffacentSansPeindre",
                             {{{2, 4}, 2, 2}, {{10, 0}, -1, 2}, {{8, 1}, 1, 1}, {{11, 5}, -1, 1}}},
                    Scenario{"pointDansLaRegionRougeLaRepeint", {{{8, 5}, 3, 3}, {{6, 4}, 3, 3}, {{7, 5}, 3, 3}}},
                    Scenario{"pointHorsImage", {{{1, 1}, 0, 0}, {{-5, 2}, -1, 0}, {{12, 0}, -1, 0}, {{3, 5}, 2, 2}}},
                    Scenario{"chaqueLigneTourATour",
                             {{{2, 1}, 0, 0}, {{7, 2}, 1, 1}, {{1, 5}, 2, 2}, {{8, 4}, 3, 3}, {{2, 1}, 0, 0}}}));

TEST(ColorierWilayaTable, LaDerniereLigneRougeLEmporte) {
    // Rows 0 and 2 both have their point in region A.
    Carte carte(carteDeTest(), TableWilayas(ColonnesSource{
                                   {"A", "B", "A2"}, {"1000", "2000", "3000"}, {"2", "7", "4"}, {"1", "2", "2"}}));
    carte.ColorierWilaya({1, 1});
    EXPECT_EQ(carte.Courant, 2);
}

TEST(ColorierWilayaTable, LePointDeDepartRougeEstEffaceAuPremierAppel) {
    // A picture where (140, 200) lies in a red region, as after a restart without repaint.
    Bitmap image(150, 210, clWhite);
    for (int x = 0; x < 150; ++x) image.setPixel(x, 100, clBlack);
    for (int y = 101; y < 210; ++y)
        for (int x = 0; x < 150; ++x) image.setPixel(x, y, clRed);
    Carte carte(std::move(image),
                TableWilayas(ColonnesSource{{"Haut", "Bas"}, {"1000", "2000"}, {"10", "10"}, {"10", "150"}}));
    carte.ColorierWilaya({5, 5});
    EXPECT_EQ(carte.image().pixel(140, 200), clWhite);
    EXPECT_EQ(carte.image().pixel(10, 10), clRed);
    EXPECT_EQ(carte.Courant, 0);
}

TEST(ColorierWilayaTable, UneCoordonneeIllisibleLeveUneErreur) {
    Carte carte(carteDeTest(), TableWilayas(ColonnesSource{{"A", "B"}, {"1000", "2000"}, {"2", "sept"}, {"1", "2"}}));
    EXPECT_THROW(carte.ColorierWilaya({2, 1}), ErreurConversion);
}

}  // namespace
}  // namespace zarkane
