/*
 * Checks that Regions gives each row of the table the white area around its reference point, and
 * reports a defect when the point has no area of its own. Small drawings compare the labels as
 * text through etiquettes; random pictures compare them with what remplissageSimple paints. Those
 * pictures hold only black and white, so stopping at black and staying on white select the same
 * pixels. The last cases check pointAffiche, which finds the centre of a pixel's block on an
 * enlarged picture.
 */
#include "atlas/Regions.h"
#include "support/DessinTexte.h"
#include "support/RemplissageSimple.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {
namespace {

using test::dessin;

// The labels as text, one character a pixel: the row as a digit or letter ('0'-'9', then
// 'a'...), '-' for none.
std::string etiquettes(const Regions& r) {
    std::string s;
    for (int y = 0; y < r.hauteur(); ++y) {
        if (y) s += '\n';
        for (int x = 0; x < r.largeur(); ++x) {
            const std::int32_t l = r.ligne({x, y});
            // Row 10 shows as 'a' and row 35 as 'z'; past that the characters are no longer
            // letters, so this suits small tables only.
            s += l == Regions::kAucune ? '-' : l < 10 ? static_cast<char>('0' + l) : static_cast<char>('a' + l - 10);
        }
    }
    return s;
}

std::string lignes(std::initializer_list<std::string_view> l) {
    std::string s;
    for (std::string_view v : l) {
        if (!s.empty()) s += '\n';
        s += v;
    }
    return s;
}

TEST(Regions, UneEtiquetteParRegionBlancheDeSonPointDeReference) {
    // A with a marker inside, B stepping diagonally (two areas for 4-connectivity), sea, silver
    // and a white area no reference point reaches.
    const Bitmap b = dessin({"###########~~", "#....#..#.#~~", "#.##.#..##.#~", "#.##.#.###.##", "#....##.#..ss",
                             "###########ss", "#...#..#...ss"});
    // The index in this array is the row, and so the label. (6, 1) reaches only the upper part of
    // B: (6, 3) and (7, 4) touch by a corner, so the latter stays '-'.
    const Point refs[] = {{1, 1}, {6, 1}, {9, 4}, {10, 6}};
    const Regions r(b, refs);
    EXPECT_EQ(etiquettes(r), lignes({"-------------", "-0000-11-----", "-0--0-11--2--", "-0--0-1---2--",
                                     "-0000----22--", "-------------", "--------333--"}));
    EXPECT_EQ(r.nombre(), 4);
    EXPECT_EQ(r.taille(0), 12);
    EXPECT_EQ(r.taille(1), 5);
    EXPECT_EQ(r.taille(2), 4);
    EXPECT_EQ(r.taille(3), 3);
    EXPECT_EQ(r.cadre(0), (Regions::Cadre{1, 1, 4, 4}));
    // Left, top, right and bottom, all included: region 2 covers x from 9 to 10 and y from 2 to 4.
    EXPECT_EQ(r.cadre(2), (Regions::Cadre{9, 2, 10, 4}));
    for (int l = 0; l < 4; ++l) EXPECT_EQ(r.defaut(l), Regions::Defaut::Aucun) << l;
}

struct CasDefaut {
    const char* nom;
    Point reference;
    Regions::Defaut defaut;
    // The earlier row that already holds the region, or kAucune when the defect is not Partagee.
    std::int32_t partageeAvec;
};

void PrintTo(const CasDefaut& c, std::ostream* os) { *os << c.nom; }

class RegionsDefaut : public testing::TestWithParam<CasDefaut> {};

// The second row's point, next to a first row whose region is (1, 1)-(2, 1).
TEST_P(RegionsDefaut, PasDeRegionPropre) {
    const CasDefaut& c = GetParam();
    const Bitmap b = dessin({"#######", "#..#~s#", "#######"});
    const Point refs[] = {{1, 1}, c.reference};
    const Regions r(b, refs);
    EXPECT_EQ(r.defaut(1), c.defaut);
    EXPECT_EQ(r.partageeAvec(1), c.partageeAvec);
    EXPECT_EQ(r.taille(1), 0);
    EXPECT_TRUE(r.cadre(1).vide());
    EXPECT_EQ(r.defaut(0), Regions::Defaut::Aucun);
    EXPECT_EQ(r.taille(0), 2);  // the first row's region whatever the second row
    EXPECT_EQ(r.ligne({2, 1}), 0);
}

INSTANTIATE_TEST_SUITE_P(Cas, RegionsDefaut,
                         testing::Values(CasDefaut{"a_gauche", {-1, 1}, Regions::Defaut::HorsImage, Regions::kAucune},
                                         CasDefaut{"en_bas", {1, 3}, Regions::Defaut::HorsImage, Regions::kAucune},
                                         CasDefaut{"a_droite", {7, 1}, Regions::Defaut::HorsImage, Regions::kAucune},
                                         CasDefaut{"noir", {3, 1}, Regions::Defaut::PasBlanc, Regions::kAucune},
                                         CasDefaut{"mer", {4, 1}, Regions::Defaut::PasBlanc, Regions::kAucune},
                                         CasDefaut{"argent", {5, 1}, Regions::Defaut::PasBlanc, Regions::kAucune},
                                         CasDefaut{"meme_point", {1, 1}, Regions::Defaut::Partagee, 0},
                                         CasDefaut{"meme_region", {2, 1}, Regions::Defaut::Partagee, 0}),
                         [](const testing::TestParamInfo<CasDefaut>& i) { return i.param.nom; });

// Rows past 127 keep their own labels (a signed byte would wrap): one white pixel per row,
// between black pixels, in a single line of the picture.
TEST(Regions, PlusDe127Lignes) {
    constexpr int n = 300;
    // Row r has its only pixel at x = 2r + 1, and the black pixels at even x keep the 300 regions
    // apart.
    Bitmap b(2 * n + 1, 1, clBlack);
    std::vector<Point> refs;
    for (int r = 0; r < n; ++r) {
        b.setPixel(2 * r + 1, 0, clWhite);
        refs.push_back({2 * r + 1, 0});
    }
    const Regions regions(b, refs);
    // These rows straddle the limits of a signed byte (127, 128) and of an unsigned one (255,
    // 256), along with the first and last.
    for (int r : {0, 126, 127, 128, 255, 256, n - 1}) {
        EXPECT_EQ(regions.ligne({2 * r + 1, 0}), r);
        EXPECT_EQ(regions.taille(r), 1);
        EXPECT_EQ(regions.defaut(r), Regions::Defaut::Aucun);
    }
    EXPECT_EQ(regions.ligne({256, 0}), Regions::kAucune);
}

TEST(Regions, HorsDeLImageAucune) {
    const Bitmap b = dessin({"..", ".."});
    const Point refs[] = {{0, 0}};
    const Regions r(b, refs);
    for (Point p : {Point{-1, 0}, Point{0, -1}, Point{2, 0}, Point{0, 2}}) EXPECT_EQ(r.ligne(p), Regions::kAucune);
    EXPECT_EQ(r.taille(0), 4);
}

// On pictures of black and white, each row's labels are exactly what the border fill paints
// from its point: random pictures with winding areas.
TEST(Regions, CommeLeRemplissageSurDesImagesAuHasard) {
    // The standard fixes the sequence of mt19937, so this seed gives the same numbers on each run.
    // Adding or moving a draw changes the pictures that follow.
    std::mt19937 alea(16);
    for (int essai = 0; essai < 200; ++essai) {
        const int w = 1 + static_cast<int>(alea() % 40), h = 1 + static_cast<int>(alea() % 30);
        Bitmap b(w, h, clWhite);
        const unsigned densite = 25 + alea() % 30;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (alea() % 100 < densite) b.setPixel(x, y, clBlack);
        std::vector<Point> refs;
        // Points may fall on black or in an area already taken, so defects are tested too. The
        // braces fix the order of the two draws, x before y.
        for (int k = 0; k < 12; ++k) refs.push_back({static_cast<int>(alea() % w), static_cast<int>(alea() % h)});
        const Regions r(b, refs);
        for (std::size_t l = 0; l < refs.size(); ++l) {
            const auto ligne = static_cast<std::int32_t>(l);
            if (r.defaut(ligne) != Regions::Defaut::Aucun) {
                // HorsImage cannot arise here, as the modulo keeps the points inside the picture.
                if (r.defaut(ligne) == Regions::Defaut::PasBlanc) {
                    EXPECT_TRUE(b.pixel(refs[l].x, refs[l].y) == clBlack);
                } else {
                    ASSERT_EQ(r.defaut(ligne), Regions::Defaut::Partagee);
                    // The shared area carries the label of the row that claimed it first, which
                    // has to come before this one.
                    EXPECT_EQ(r.ligne(refs[l]), r.partageeAvec(ligne));
                    EXPECT_LT(r.partageeAvec(ligne), ligne);
                }
                continue;
            }
            // A fresh copy for each row, because red left by one fill would be counted as part of
            // the next.
            Bitmap peinte = b;
            // The loop counter `essai` does not hide the namespace, because the lookup of a name
            // before :: ignores variables.
            const auto n = essai::remplissageSimple(peinte, refs[l], clRed, clBlack);
            EXPECT_EQ(static_cast<std::size_t>(r.taille(ligne)), n);
            // Starts inside out, so that the first red pixel sets all four sides through min and
            // max.
            Regions::Cadre cadre{w, h, -1, -1};
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool rouge = peinte.pixel(x, y) == clRed;
                    ASSERT_EQ(rouge, r.ligne({x, y}) == ligne)
                        << "essai " << essai << " ligne " << l << " en " << x << ", " << y;
                    if (rouge)
                        cadre = {std::min(cadre.gauche, x), std::min(cadre.haut, y), std::max(cadre.droite, x),
                                 std::max(cadre.bas, y)};
                }
            EXPECT_EQ(r.cadre(ligne), cadre);
        }
    }
}

struct CasPointAffiche {
    Point p;
    int echelle;
    Point attendu;
};

class PointAffiche : public testing::TestWithParam<CasPointAffiche> {};

TEST_P(PointAffiche, CentreDuBloc) {
    const CasPointAffiche& c = GetParam();
    EXPECT_EQ(pointAffiche(c.p, c.echelle), c.attendu);
}

// A pixel becomes a block of side `echelle`, and the expected point is p * echelle + echelle / 2
// in whole numbers: at 3, 7 gives 21 + 1 = 22. At 2 a block has no middle pixel and the second is
// taken, 14 + 1 = 15.
INSTANTIATE_TEST_SUITE_P(Cas, PointAffiche,
                         testing::Values(CasPointAffiche{{7, 9}, 1, {7, 9}}, CasPointAffiche{{7, 9}, 2, {15, 19}},
                                         CasPointAffiche{{7, 9}, 3, {22, 28}}, CasPointAffiche{{0, 0}, 3, {1, 1}}));

}  // namespace
}  // namespace zarkane
