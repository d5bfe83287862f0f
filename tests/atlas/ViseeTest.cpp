#include "atlas/Carte.h"
#include "atlas/Regions.h"
#include "atlas/Visee.h"
#include "support/DessinTexte.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace zarkane {
namespace {

using test::dessin;

// A 1× map and its display picture at 2×, where the display regions reach into 1× black pixels.
struct Carte2x {
    std::vector<std::string_view> carte1x, affiche;
    std::vector<Point> references;
};

// A turns a corner: the black 1× pixel (2, 2) touches A's (1, 2) and (2, 1); B stands right of
// the black 1× pixel (3, 1), which A's display region enters; white no row reaches at the right.
const Carte2x kCoin{{"########", "#..#.#.#", "#.######", "########"},
                    {"################", "################", "##.....#..##..##", "##.....#..##..##", "##....##########",
                     "##....##########", "################", "################"},
                    {{1, 1}, {4, 1}}};

// A reaches diagonally into the black 1× pixel (2, 2), none of whose neighbours is A's.
const Carte2x kDiagonale{
    {"#####", "#.###", "#####", "#####"},
    {"##########", "##########", "##...#####", "##...#####", "####..####", "##########", "##########", "##########"},
    {{1, 1}}};

struct Cas {
    const char* nom;
    const Carte2x* carte;
    Point pixel;          // display pixel pressed
    Point attendu;        // 1× point the press acts on
    bool aRouge = false;  // A red in the 1× state
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class PointVise : public testing::TestWithParam<Cas> {};

TEST_P(PointVise, CeQueMontreLAffichage) {
    const Cas& c = GetParam();
    Bitmap carte = dessin(c.carte->carte1x);
    const Bitmap affiche = dessin(c.carte->affiche);
    std::vector<Point> referencesAffichees;
    for (Point p : c.carte->references) referencesAffichees.push_back(pointAffiche(p, 2));
    const Regions regions(affiche, referencesAffichees);
    ASSERT_EQ(regions.defaut(0), Regions::Defaut::Aucun);
    if (c.aRouge)
        for (int y = 0; y < carte.hauteur(); ++y)
            for (int x = 0; x < carte.largeur(); ++x)
                if (carte.pixel(x, y) == clWhite && regions.ligne(pointAffiche({x, y}, 2)) == 0)
                    carte.setPixel(x, y, clRed);
    EXPECT_EQ(pointVise(carte, regions, 2, c.pixel, c.carte->references), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PointVise,
    testing::Values(
        // Inside a white 1× pixel's block: that pixel.
        Cas{"bloc_blanc", &kCoin, {3, 3}, {1, 1}}, Cas{"bloc_blanc_B", &kCoin, {9, 2}, {4, 1}},
        // White in a black 1× pixel: its neighbour of the same region nearest to the pixel's
        // centre (left, right, up, down on a tie).
        Cas{"noir_vers_la_gauche", &kCoin, {4, 4}, {1, 2}}, Cas{"noir_vers_le_haut", &kCoin, {5, 4}, {2, 1}},
        Cas{"noir_vers_la_gauche_2", &kCoin, {4, 5}, {1, 2}}, Cas{"egalite", &kCoin, {5, 5}, {1, 2}},
        Cas{"noir_entre_A_et_B", &kCoin, {6, 2}, {2, 1}},
        // The same with A red: a red 1× pixel of A acts on A as a white one.
        Cas{"rouge_bloc", &kCoin, {2, 2}, {1, 1}, true}, Cas{"rouge_noir", &kCoin, {5, 4}, {2, 1}, true},
        // No neighbour of A: A's reference point.
        Cas{"diagonale", &kDiagonale, {5, 4}, {1, 1}},
        // Outline, white no row reaches, outside: the 1× pixel under the pixel.
        Cas{"contour", &kCoin, {7, 3}, {3, 1}}, Cas{"contour_bloc_noir", &kCoin, {6, 4}, {3, 2}},
        Cas{"blanc_sans_ligne", &kCoin, {12, 3}, {6, 1}}, Cas{"dehors", &kCoin, {-1, -3}, {-1, -2}},
        Cas{"dehors_a_droite", &kCoin, {17, 9}, {8, 4}}),
    [](const testing::TestParamInfo<Cas>& i) { return i.param.nom; });

// Where the display picture shows A, the press does what a press on A's 1× pixels does; where it
// shows no wilaya, what a press there does at 1×: every pixel of both fixtures.
TEST(PointVise, CommeUnAppuiA1x) {
    for (const Carte2x* c : {&kCoin, &kDiagonale}) {
        const Bitmap carte = dessin(c->carte1x), affiche = dessin(c->affiche);
        std::vector<Point> referencesAffichees;
        for (Point p : c->references) referencesAffichees.push_back(pointAffiche(p, 2));
        const Regions regions(affiche, referencesAffichees);
        std::vector<std::string> colonnes[4];
        for (std::size_t r = 0; r < c->references.size(); ++r) {
            colonnes[0].push_back(std::string(1, static_cast<char>('A' + r)));
            colonnes[1].push_back(std::to_string((r + 1) * 1000));
            colonnes[2].push_back(std::to_string(c->references[r].x));
            colonnes[3].push_back(std::to_string(c->references[r].y));
        }
        const ColonnesSource source{colonnes[0], colonnes[1], colonnes[2], colonnes[3]};
        for (int y = 0; y < affiche.hauteur(); ++y)
            for (int x = 0; x < affiche.largeur(); ++x) {
                Carte apres(carte, TableWilayas(source));
                apres.Courant = 7;
                apres.ColorierWilaya(pointVise(carte, regions, 2, {x, y}, c->references));
                const std::int32_t r = regions.ligne({x, y});
                Carte attendue(carte, TableWilayas(source));
                attendue.Courant = 7;
                attendue.ColorierWilaya(r == Regions::kAucune ? Point{x / 2, y / 2}
                                                              : c->references[static_cast<std::size_t>(r)]);
                EXPECT_EQ(test::texte(apres.image()), test::texte(attendue.image())) << x << ", " << y;
                EXPECT_EQ(apres.Courant, attendue.Courant) << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace zarkane
