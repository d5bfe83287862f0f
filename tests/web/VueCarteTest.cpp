#include "web/VueCarte.h"

#include "support/DessinTexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zarkane {
namespace {

using test::dessin;

// A picture as the page hands it over: RGBA, 4 bytes a pixel.
std::vector<std::uint8_t> rgba(const Bitmap& b) {
    std::vector<std::uint8_t> v;
    for (int y = 0; y < b.hauteur(); ++y)
        for (int x = 0; x < b.largeur(); ++x) {
            const Rgb c = b.pixel(x, y);
            v.insert(v.end(), {c.r, c.g, c.b, 255});
        }
    return v;
}

// The view's pixels as drawing characters.
std::string texte(const VueCarte& v) {
    Bitmap b(v.largeur(), v.hauteur());
    for (int y = 0; y < v.hauteur(); ++y)
        for (int x = 0; x < v.largeur(); ++x) {
            const std::uint8_t* p = v.rgba() + 4 * (static_cast<std::size_t>(y) * v.largeur() + x);
            b.setPixel(x, y, {p[0], p[1], p[2]});
        }
    return test::texte(b);
}

// Two regions at 1×, rows 0 and 1, split by a line at x = 1. The 2× picture draws that line
// at x = 4, over the 1× pixel x = 2 of row 1's region; its pixels x = 2 and 3 show row 0 over
// the 1× line.
const std::vector<std::string_view> kCarte = {
    ".#..",
    ".#..",
};
const std::vector<std::string_view> kAffiche = {
    "....#...",
    "....#...",
    "....#...",
    "....#...",
};
const std::vector<Point> kReferences = {{0, 0}, {2, 0}};

struct CasPresse {
    const char* nom;
    Point affiche;  // display pixel pressed
    Point attendu;  // 1× point the press stands for
};

class PointPresse : public testing::TestWithParam<CasPresse> {};

TEST_P(PointPresse, ToucheCeQuiEstAffiche) {
    const Bitmap carte = dessin(kCarte);
    VueCarte vue(carte, kReferences);
    const Bitmap affiche = dessin(kAffiche);
    ASSERT_TRUE(vue.choisirEchelle(2, rgba(affiche).data(), affiche.largeur(), affiche.hauteur()));
    EXPECT_EQ(vue.pointPresse(GetParam().affiche.x, GetParam().affiche.y), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, PointPresse,
                         testing::Values(
                             // Same region shown and underneath: the 1× pixel itself.
                             CasPresse{"MemeRegion", {1, 3}, {0, 1}}, CasPresse{"MemeRegionAutreLigne", {7, 2}, {3, 1}},
                             // Region 0 shown over the 1× line: the neighbouring 1× pixel of region 0.
                             CasPresse{"RegionSurUnTrait", {3, 1}, {0, 0}},
                             // The line shown over region 1 at 1×: the 1× pixel under it, as on the desktop.
                             CasPresse{"TraitSurUneRegion", {4, 2}, {2, 1}},
                             // Outside the picture: the 1× point as it falls, which paints nothing.
                             CasPresse{"Dehors", {8, 0}, {4, 0}}, CasPresse{"DehorsNegatif", {-1, 0}, {-1, 0}}),
                         [](const testing::TestParamInfo<CasPresse>& i) { return std::string(i.param.nom); });

TEST(VueCarte, AEchelleUnLAppuiEstLePixelMeme) {
    const Bitmap carte = dessin(kCarte);
    VueCarte vue(carte, kReferences);
    EXPECT_EQ(vue.echelle(), 1);
    EXPECT_EQ(vue.pointPresse(1, 0), (Point{1, 0}));
    EXPECT_EQ(vue.pointPresse(3, 1), (Point{3, 1}));
}

TEST(VueCarte, ALEchelleUnMontreLImageEtCeQuiAChange) {
    Bitmap carte = dessin(kCarte);
    VueCarte vue(carte, kReferences);
    const VueCarte::Zone tout = vue.actualiser();
    EXPECT_EQ(std::vector<int>({tout.x, tout.y, tout.largeur, tout.hauteur}), std::vector<int>({0, 0, 4, 2}));
    EXPECT_EQ(texte(vue), ".#..\n.#..");
    EXPECT_TRUE(vue.actualiser().vide());
    carte.setPixel(3, 1, clRed);
    const VueCarte::Zone z = vue.actualiser();
    EXPECT_EQ(std::vector<int>({z.x, z.y, z.largeur, z.hauteur}), std::vector<int>({3, 1, 1, 1}));
    EXPECT_EQ(texte(vue), ".#..\n.#.R");
}

// The display region of a row is red exactly while its 1× reference point is.
TEST(VueCarte, LEtatDeLImageUnSePorteSurLImageAffichee) {
    Bitmap carte = dessin(kCarte);
    VueCarte vue(carte, kReferences);
    const Bitmap affiche = dessin(kAffiche);
    ASSERT_TRUE(vue.choisirEchelle(2, rgba(affiche).data(), affiche.largeur(), affiche.hauteur()));
    vue.actualiser();
    EXPECT_TRUE(vue.actualiser().vide());
    carte.setPixel(2, 0, clRed);
    VueCarte::Zone z = vue.actualiser();
    EXPECT_EQ(std::vector<int>({z.x, z.y, z.largeur, z.hauteur}), std::vector<int>({5, 0, 3, 4}));
    EXPECT_EQ(texte(vue), "....#RRR\n....#RRR\n....#RRR\n....#RRR");
    carte.setPixel(2, 0, clWhite);
    carte.setPixel(0, 0, clRed);
    z = vue.actualiser();
    EXPECT_EQ(std::vector<int>({z.x, z.y, z.largeur, z.hauteur}), std::vector<int>({0, 0, 8, 4}));
    EXPECT_EQ(texte(vue), "RRRR#...\nRRRR#...\nRRRR#...\nRRRR#...");
}

TEST(VueCarte, RefuseUneImageAfficheeQuiNeConvientPas) {
    const Bitmap carte = dessin(kCarte);
    VueCarte vue(carte, kReferences);
    const Bitmap affiche = dessin(kAffiche);
    // Wrong size.
    EXPECT_FALSE(vue.choisirEchelle(3, rgba(affiche).data(), affiche.largeur(), affiche.hauteur()));
    // A scaled reference point on black.
    const Bitmap noire = dessin({"#...#...", "....#...", "....#...", "....#..."});
    EXPECT_FALSE(vue.choisirEchelle(2, rgba(dessin({".#..#...", ".#..#...", "....#...", "....#..."})).data(), 8, 4));
    // Two reference points in one region.
    EXPECT_FALSE(vue.choisirEchelle(2, rgba(dessin({"........", "........", "........", "........"})).data(), 8, 4));
    EXPECT_EQ(vue.echelle(), 1);
    EXPECT_EQ(vue.largeur(), 4);
    EXPECT_TRUE(vue.choisirEchelle(2, rgba(noire).data(), 8, 4));  // (0, 0) is black, but no reference point is there
    EXPECT_EQ(vue.echelle(), 2);
}

// The cursor's RGBA box as characters: B its edge, t its tint, . transparent.
std::string texteCurseur(const std::vector<std::uint8_t>& rgba, const VueCarte::Zone& z) {
    std::string t;
    for (int y = 0; y < z.hauteur; ++y) {
        if (y > 0) t += '\n';
        for (int x = 0; x < z.largeur; ++x) {
            const std::uint8_t* p = rgba.data() + 4 * (static_cast<std::size_t>(y) * z.largeur + x);
            const bool bord = std::equal(p, p + 4, VueCarte::kBordCurseur);
            const bool teinte = std::equal(p, p + 4, VueCarte::kTeinteCurseur);
            t += bord ? 'B' : teinte ? 't' : p[3] == 0 ? '.' : '?';
        }
    }
    return t;
}

// The cursor covers the region shown: at 1× the labelling it is given, at 2× the display
// picture's own region, which differs from the 1× one scaled up.
TEST(VueCarte, LeCurseurCouvreLaRegionAffichee) {
    const Bitmap carte = dessin({
        "......",
        ".##...",
        ".#....",
        ".#....",
    });
    // Row 0 the left column, row 1 the rest (the 1× labelling of the modes).
    const std::vector<std::int32_t> lignes1x = {
        0, 1,  1,  1, 1, 1,  //
        0, -1, -1, 1, 1, 1,  //
        0, -1, 1,  1, 1, 1,  //
        0, -1, 1,  1, 1, 1,  //
    };
    VueCarte vue(carte, {{0, 0}, {4, 2}});
    std::vector<std::uint8_t> teinte;
    VueCarte::Zone z = vue.curseur(1, lignes1x, teinte);
    EXPECT_EQ(std::vector<int>({z.x, z.y, z.largeur, z.hauteur}), std::vector<int>({1, 0, 5, 4}));
    EXPECT_EQ(texteCurseur(teinte, z), "BBBBB\n..BtB\n.BttB\n.BBBB");
    z = vue.curseur(0, lignes1x, teinte);
    EXPECT_EQ(texteCurseur(teinte, z), "B\nB\nB\nB");
    EXPECT_TRUE(vue.curseur(-1, lignes1x, teinte).vide());
    EXPECT_TRUE(teinte.empty());

    const Bitmap affiche = dessin(kAffiche);
    const Bitmap carte2 = dessin(kCarte);
    VueCarte deux(carte2, kReferences);
    ASSERT_TRUE(deux.choisirEchelle(2, rgba(affiche).data(), affiche.largeur(), affiche.hauteur()));
    z = deux.curseur(0, {}, teinte);
    EXPECT_EQ(std::vector<int>({z.x, z.y, z.largeur, z.hauteur}), std::vector<int>({0, 0, 4, 4}));
    EXPECT_EQ(texteCurseur(teinte, z), "BBBB\nBttB\nBttB\nBBBB");
}

}  // namespace
}  // namespace zarkane
