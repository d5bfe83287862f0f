/*
 * Checks the colours of the progress bands, both as one colour per band and pixel by pixel. Small
 * areas are rendered to text through rgbPixelBande() and compared with drawn patterns, so a
 * failure shows the hatching itself. The bands without hatching must give their plain colour at
 * each position tried.
 */
#include "progres/Bandes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarkane {
namespace {

// A band's pixels as text, a row a line: '#' the hatching, '.' the fill.
std::string motif(Bande b, int largeur, int hauteur, int pas) {
    std::string t;
    for (int y = 0; y < hauteur; ++y) {
        // One character per pixel, left to right and top row first; whatever is not exactly the
        // hatching colour shows as fill.
        for (int x = 0; x < largeur; ++x) t += rgbPixelBande(b, x, y, pas) == kCouleurHachure ? '#' : '.';
        t += '\n';
    }
    return t;
}

TEST(Bandes, ChaqueBandeASaCouleurEtSeulementAReviserEstHachuree) {
    EXPECT_EQ(rgbBande(Bande::Connue), 0x0B5A96u);
    EXPECT_EQ(rgbBande(Bande::AReviser), 0xE69F00u);
    EXPECT_EQ(rgbBande(Bande::PasDemandee), 0xF0F0F0u);
    for (Bande b : {Bande::Connue, Bande::PasDemandee})
        for (int pas : {1, 2, 3})
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x) ASSERT_EQ(rgbPixelBande(b, x, y, pas), rgbBande(b)) << x << ',' << y;
}

struct CasHachure {
    const char* nom;
    int pas;
    const char* attendu;  // 7 × 4 pixels from the origin
};

class Hachure : public ::testing::TestWithParam<CasHachure> {};

// One dark line in five at 45°, as thick as a map pixel at every display scale.
TEST_P(Hachure, UneLigneSurCinqA45Degres) {
    EXPECT_EQ(motif(Bande::AReviser, 7, 4, GetParam().pas), GetParam().attendu);
}

// At step 1 the dark pixels are those where x + y is a multiple of 5: x = 0 and 5 on row 0, x = 4
// on row 1. At step 2 the sum repeats every 10 and is dark at 0 and 1; the largest sum in a 7 × 4
// area is 9, so no second line appears.
INSTANTIATE_TEST_SUITE_P(Bandes, Hachure,
                         ::testing::Values(CasHachure{"Echelle1", 1,
                                                      "#....#.\n"
                                                      "....#..\n"
                                                      "...#...\n"
                                                      "..#....\n"},
                                           CasHachure{"Echelle2", 2,
                                                      "##.....\n"
                                                      "#......\n"
                                                      ".......\n"
                                                      ".......\n"}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zarkane
