/*
 * Checks that floodFillBorder paints the area reached by side steps from a start point up to the
 * border colour, whatever other colours lie inside, and returns how many pixels it covered. A
 * Canvas paints into the Bitmap it was given, which is why the tests look at `image` afterwards.
 * Further tests cover reads outside the picture, a very long corridor and the onChange callback.
 */
#include "atlas/Canvas.h"
#include "support/DessinTexte.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {
namespace {

using test::dessin;
using test::texte;

struct CasRemplissage {
    const char* nom;
    std::vector<std::string_view> avant;
    Point depart;
    Rgb pinceau;
    std::vector<std::string_view> apres;
    // Pixels covered by the fill, including those that already had the brush's colour.
    std::size_t peints;
};

void PrintTo(const CasRemplissage& c, std::ostream* os) { *os << c.nom; }

class Remplissage : public testing::TestWithParam<CasRemplissage> {};

TEST_P(Remplissage, PeintLaZoneQuatreConnexeJusquALaBordureNoire) {
    const auto& c = GetParam();
    Bitmap image = dessin(c.avant);
    Canvas canvas(image);
    canvas.setBrush(c.pinceau);
    EXPECT_EQ(canvas.floodFillBorder(c.depart, clBlack), c.peints);
    // `apres` is drawn and turned back into text so that both sides have the same format.
    EXPECT_EQ(texte(image), texte(dessin(c.apres)));
}

// The diagonal splits its picture into 3 + 2 + 1 = 6 pixels on one side and 4 + 5 + 6 + 7 = 22 on
// the other, as a corner contact does not connect. In memeCouleurQueLaZone the white brush changes
// nothing, yet 4 is returned: colour alone cannot tell which pixels were visited. A start on the
// border or outside the picture gives 0.
INSTANTIATE_TEST_SUITE_P(
    Dessins, Remplissage,
    testing::Values(
        CasRemplissage{"diagonaleNonFranchie",
                       {"...#....", "..#.....", ".#......", "#......."},
                       {0, 0},
                       clRed,
                       {"RRR#....", "RR#.....", "R#......", "#......."},
                       6},
        CasRemplissage{"autreCoteDeLaDiagonale",
                       {"...#....", "..#.....", ".#......", "#......."},
                       {7, 3},
                       clRed,
                       {"...#RRRR", "..#RRRRR", ".#RRRRRR", "#RRRRRRR"},
                       22},
        CasRemplissage{"marqueurDansLaRegionResteNoir",
                       {"#######", "#.....#", "#.###.#", "#.###.#", "#.....#", "#######"},
                       {1, 1},
                       clRed,
                       {"#######", "#RRRRR#", "#R###R#", "#R###R#", "#RRRRR#", "#######"},
                       14},
        CasRemplissage{"autresCouleursRecouvertes",
                       {"#####", "#.~.#", "#sRy#", "#####"},
                       {1, 1},
                       clRed,
                       {"#####", "#RRR#", "#RRR#", "#####"},
                       6},
        CasRemplissage{"rougeRedevientBlanc",
                       {"##..", "RR#.", "R#..", "#..."},
                       {0, 1},
                       clWhite,
                       {"##..", "..#.", ".#..", "#..."},
                       3},
        CasRemplissage{"memeCouleurQueLaZone", {"..#", "..#", "###"}, {1, 1}, clWhite, {"..#", "..#", "###"}, 4},
        CasRemplissage{"spiraleAvecCulsDeSac",
                       {"..........", ".########.", ".#......#.", ".#.####.#.", ".#.#..#.#.", ".#.#.##.#.",
                        ".#.#....#.", ".#.######.", ".#........", ".#########"},
                       {5, 4},
                       clRed,
                       {"RRRRRRRRRR", "R########R", "R#RRRRRR#R", "R#R####R#R", "R#R#RR#R#R", "R#R#R##R#R",
                        "R#R#RRRR#R", "R#R######R", "R#RRRRRRRR", "R#########"},
                       55},
        CasRemplissage{"departSurLaBordure", {"...", ".#.", "..."}, {1, 1}, clRed, {"...", ".#.", "..."}, 0},
        CasRemplissage{"departHorsImageAGauche", {"...", "..."}, {-1, 0}, clRed, {"...", "..."}, 0},
        CasRemplissage{"departHorsImageEnBas", {"...", "..."}, {0, 2}, clRed, {"...", "..."}, 0}));

TEST(Canvas, LaLectureHorsImageNeDonneAucuneCouleur) {
    Bitmap image = dessin({"R.", "~#"});
    const Canvas canvas(image);
    EXPECT_EQ(canvas.pixel({0, 0}), clRed);
    EXPECT_EQ(canvas.pixel({1, 1}), clBlack);
    // The extreme coordinates would expose a bounds check that computes an offset before
    // comparing.
    for (Point p : {Point{-1, 0}, Point{0, -1}, Point{2, 0}, Point{0, 2}, Point{INT32_MIN, INT32_MAX}})
        EXPECT_FALSE(canvas.pixel(p).has_value()) << p.x << "," << p.y;
}

TEST(Canvas, UneGrandeZoneNeDebordePasLaPileDAppels) {
    // A one-pixel corridor zigzagging over the whole picture: a recursive fill would go
    // about a million calls deep here.
    const int cote = 1001;
    Bitmap image(cote, cote, clWhite);
    // Each odd row is black but for one gap, at the right for y = 1, at the left for y = 3 and so
    // on, which joins the white even rows into a single path.
    for (int y = 1; y < cote; y += 2)
        for (int x = 0; x < cote; ++x)
            if (x != ((y / 2) % 2 == 0 ? cote - 1 : 0)) image.setPixel(x, y, clBlack);
    Canvas canvas(image);
    canvas.setBrush(clRed);
    // 501 white rows of 1001 pixels, plus one gap in each of the 500 odd rows: 501,501 + 500 =
    // 502,001.
    const std::size_t attendu = static_cast<std::size_t>(cote) * (cote + 1) / 2 + (cote - 1) / 2;
    EXPECT_EQ(canvas.floodFillBorder({0, 0}, clBlack), attendu);
    // The far end of the corridor, reached only if the fill followed every bend.
    EXPECT_EQ(image.pixel(cote - 1, cote - 1), clRed);
}

TEST(Canvas, PrevientApresUnRemplissageQuiAPeint) {
    Bitmap image = dessin({".#", "#."});
    Canvas canvas(image);
    int appels = 0;
    canvas.onChange = [&] { ++appels; };
    canvas.setBrush(clRed);
    // (0, 1) is black, so nothing is painted and onChange has to stay silent.
    canvas.floodFillBorder({0, 1}, clBlack);
    EXPECT_EQ(appels, 0);
    canvas.floodFillBorder({0, 0}, clBlack);
    EXPECT_EQ(appels, 1);
}

}  // namespace
}  // namespace zarkane
