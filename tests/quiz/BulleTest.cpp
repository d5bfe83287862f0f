// The red region's box on pictures drawn as text, and the map hint's place beside it.
#include "quiz/Bulle.h"

#include "support/DessinTexte.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace zarkane {

// Google Test looks for PrintTo in the namespace of the printed type, so this stands in zarkane
// itself: that lookup does not go into the unnamed namespace below.
void PrintTo(const Zone& z, std::ostream* os) {
    *os << "{" << z.x << ", " << z.y << ", " << z.largeur << ", " << z.hauteur << "}";
}
// placeBulle returns an optional Point; Google Test prints the value inside it through this
// overload as well.
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// A zone is x, y, width, height in pixels of the drawing: a lone 'R' in column 2 of row 1 gives
// {2, 1, 1, 1}, and a drawing without red gives Zone{}.
struct CasRouge {
    const char* nom;
    std::vector<std::string_view> dessin;
    Zone attendue;
};

// The suites here pass no name generator, so their instances are numbered; this puts the case's
// text beside the number.
void PrintTo(const CasRouge& c, std::ostream* os) { *os << c.nom; }

class ZoneRouge : public ::testing::TestWithParam<CasRouge> {};

TEST_P(ZoneRouge, EncadreLesPixelsRouges) {
    EXPECT_EQ(zoneRouge(test::dessin(GetParam().dessin)), GetParam().attendue);
}

// The box runs from the first red column and row to the last, whatever lies between. In "deux
// morceaux" the red pixels are (1, 0) and (4, 2), so the width is 4 - 1 + 1 = 4 and the height 3.
INSTANTIATE_TEST_SUITE_P(
    Bulle, ZoneRouge,
    ::testing::Values(CasRouge{"rien de rouge", {"#####", "#..y#", "#~~s#"}, Zone{}},
                      CasRouge{"un pixel", {"#####", "#.R.#", "#####"}, Zone{2, 1, 1, 1}},
                      CasRouge{"deux morceaux", {"#R...#", "#....#", "#...R#", "######"}, Zone{1, 0, 4, 3}},
                      CasRouge{"aux coins", {"R....", ".....", "....R"}, Zone{0, 0, 5, 3}},
                      CasRouge{"une region", {"######", "#.RR.#", "#RRR.#", "######"}, Zone{1, 1, 3, 2}},
                      CasRouge{"le jaune et le gris ne comptent pas", {"yyss", "syRs", "ssyy"}, Zone{2, 1, 1, 1}}));

// A hint 40 × 10 in a client area 200 × 100, unless the case says otherwise.
struct CasPlace {
    const char* nom;
    Point souris;
    Zone rouge;
    // nullopt when no place fits inside the client area clear of the red.
    std::optional<Point> attendue;
    Zone client{0, 0, 200, 100};
    int largeur = 40;
    int hauteur = 10;
};

void PrintTo(const CasPlace& c, std::ostream* os) { *os << c.nom; }

class PlaceBulle : public ::testing::TestWithParam<CasPlace> {};

TEST_P(PlaceBulle, NeCouvreJamaisLeRouge) {
    const CasPlace& c = GetParam();
    const std::optional<Point> place = placeBulle(c.souris, c.largeur, c.hauteur, c.rouge, c.client);
    EXPECT_EQ(place, c.attendue);
    if (!place) return;
    const Zone bulle{place->x, place->y, c.largeur, c.hauteur};
    // Checked apart from the expected point, so a wrong entry in the table is caught too. Edges
    // may touch: a hint from x = 52 to 92 passes beside red starting at 92, not at 91.
    EXPECT_TRUE(c.rouge.vide() || bulle.x >= c.rouge.x + c.rouge.largeur || bulle.x + bulle.largeur <= c.rouge.x ||
                bulle.y >= c.rouge.y + c.rouge.hauteur || bulle.y + bulle.hauteur <= c.rouge.y);
}

// The expected points give the order of the tries. By the mouse at (50, 30): below right (52, 50),
// above right (52, 16), below left (6, 50), then above left. Above leaves a gap of 4: 30 - 4 - 10
// = 16. Next comes the red region, again 4 away and keeping the mouse's other coordinate: below,
// above, right, left.
INSTANTIATE_TEST_SUITE_P(
    Bulle, PlaceBulle,
    ::testing::Values(
        CasPlace{"sous la souris, a droite", {50, 30}, {150, 80, 10, 10}, Point{52, 50}},
        CasPlace{"rien de rouge", {50, 30}, {}, Point{52, 50}},
        CasPlace{"au-dessus de la souris", {50, 30}, {60, 45, 10, 10}, Point{52, 16}},
        CasPlace{"sous la souris, a gauche", {50, 30}, {60, 10, 10, 50}, Point{6, 50}},
        CasPlace{"au-dessus, a gauche", {50, 75}, {60, 55, 10, 10}, Point{6, 61}},
        CasPlace{"sous la region", {50, 30}, {0, 0, 200, 60}, Point{50, 64}},
        CasPlace{"au-dessus de la region", {50, 5}, {0, 20, 200, 80}, Point{50, 6}},
        CasPlace{"a droite de la region", {50, 30}, {0, 0, 100, 100}, Point{104, 30}},
        CasPlace{"a gauche de la region", {150, 30}, {100, 0, 100, 100}, Point{56, 30}},
        CasPlace{"tout est rouge", {50, 30}, {0, 0, 200, 100}, std::nullopt},
        CasPlace{"trop grande pour la fenetre", {50, 30}, {}, std::nullopt, {0, 0, 200, 100}, 201, 10},
        // Without a red region there is nothing to go beside.
        CasPlace{
            "rien de rouge et pas de place pres de la souris", {100, 50}, {}, std::nullopt, {0, 0, 200, 100}, 40, 60},
        CasPlace{"touche les bords de la fenetre", {50, 30}, {}, Point{52, 50}, {0, 0, 92, 60}},
        CasPlace{"depasse d'un pixel a droite", {50, 30}, {}, Point{6, 50}, {0, 0, 91, 60}},
        CasPlace{"depasse d'un pixel en bas", {50, 30}, {}, Point{52, 16}, {0, 0, 200, 59}},
        CasPlace{"touche le rouge sans le couvrir", {50, 30}, {92, 50, 10, 10}, Point{52, 50}},
        CasPlace{"couvre une colonne de rouge", {50, 30}, {91, 50, 10, 10}, Point{52, 16}},
        CasPlace{"touche le rouge par-dessous", {50, 30}, {52, 60, 10, 10}, Point{52, 50}},
        CasPlace{
            "fenetre hors de l'origine", {1050, 530}, {1040, 540, 100, 30}, Point{1052, 516}, {1000, 500, 200, 100}},
        CasPlace{"sous la region, fenetre hors de l'origine",
                 {1010, 590},
                 {1000, 560, 100, 20},
                 Point{1010, 584},
                 {1000, 500, 200, 100}}));

}  // namespace
}  // namespace zarkane
