// Every kept path of the border fill against the plain per-pixel fill, on random pictures.

#include "atlas/Remplissage.h"
#include "support/DessinTexte.h"
#include "support/RemplissageSimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

namespace zarkane {
namespace {

using test::dessin;
using test::texte;

const Rgb kPalette[] = {clBlack, clWhite, clRed, clSea, clSilver, clYellow};

// Rows of runs of random length and colour, so that long runs cross the 16-pixel blocks and
// both their ends fall anywhere in a block; black is weighted to cut the picture into areas.
Bitmap imageAuHasard(std::mt19937& g) {
    const int w = std::uniform_int_distribution<int>(1, 75)(g);
    const int h = std::uniform_int_distribution<int>(1, 14)(g);
    const int couleurs = std::uniform_int_distribution<int>(2, 6)(g);
    const int longueurMax = std::uniform_int_distribution<int>(1, 40)(g);
    std::bernoulli_distribution noir(0.35);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            const Rgb c = noir(g) ? clBlack : kPalette[std::uniform_int_distribution<int>(1, couleurs - 1)(g)];
            const int n = std::uniform_int_distribution<int>(1, longueurMax)(g);
            for (int k = 0; k < n && x < w; ++k, ++x) b.setPixel(x, y, c);
        }
    return b;
}

std::string nomChemin(const testing::TestParamInfo<CheminRemplissage>& i) {
    return i.param == CheminRemplissage::Sse2 ? "Sse2" : "Scalaire";
}

class RemplissageParChemin : public testing::TestWithParam<CheminRemplissage> {
protected:
    void SetUp() override {
        if (!cheminDisponible(GetParam())) GTEST_SKIP() << "chemin absent de cette construction";
    }
};

TEST_P(RemplissageParChemin, EcritLesMemesOctetsQueLeRemplissageSimple) {
    std::mt19937 g(20261216);
    TamponRemplissage tampon;  // shared by every case, as a canvas shares it between its fills
    for (int cas = 0; cas < 4000; ++cas) {
        const Bitmap avant = imageAuHasard(g);
        // Starts anywhere, one pixel past each edge included.
        const Point depart{std::uniform_int_distribution<int>(-1, avant.largeur())(g),
                           std::uniform_int_distribution<int>(-1, avant.hauteur())(g)};
        // The brush is often a colour already in the area, the border colour included.
        const Rgb pinceau = kPalette[std::uniform_int_distribution<int>(0, 5)(g)];
        const Rgb bordure = std::bernoulli_distribution(0.9)(g) ? clBlack : clWhite;

        Bitmap attendu = avant;
        const std::size_t nAttendu = essai::remplissageSimple(attendu, depart, pinceau, bordure);
        Bitmap obtenu = avant;
        const std::size_t nObtenu = remplirBordure(obtenu, depart, pinceau, bordure, tampon, GetParam());

        const auto decrire = [&] {
            std::ostringstream os;
            os << "cas " << cas << ", départ (" << depart.x << ", " << depart.y << "), pinceau "
               << test::caractereDe(pinceau) << ", bordure " << test::caractereDe(bordure) << "\n"
               << texte(avant);
            return os.str();
        };
        ASSERT_EQ(nObtenu, nAttendu) << decrire();
        ASSERT_EQ(texte(obtenu), texte(attendu)) << decrire();
        ASSERT_TRUE(std::all_of(tampon.marques.begin(), tampon.marques.end(), [](auto m) { return m == 0; }))
            << "marques laissées après le " << decrire();
    }
}

// Runs that end exactly on a block edge, and a block that is all border or all free.
TEST_P(RemplissageParChemin, BordsDeBlocsDeSeizePixels) {
    struct Cas {
        int largeur, mur;  // a one-row picture, black at x = mur (none when mur < 0)
    };
    TamponRemplissage tampon;
    for (const Cas c : {Cas{16, -1}, Cas{32, 15}, Cas{32, 16}, Cas{48, 31}, Cas{33, 32}, Cas{17, 0}, Cas{64, 47}})
        for (int x = 0; x < c.largeur; ++x) {
            Bitmap avant(c.largeur, 3, clWhite);
            if (c.mur >= 0)
                for (int y = 0; y < 3; ++y) avant.setPixel(c.mur, y, clBlack);
            Bitmap attendu = avant;
            const std::size_t n = essai::remplissageSimple(attendu, {x, 1}, clRed, clBlack);
            Bitmap obtenu = avant;
            EXPECT_EQ(remplirBordure(obtenu, {x, 1}, clRed, clBlack, tampon, GetParam()), n)
                << "largeur " << c.largeur << ", mur " << c.mur << ", x " << x;
            EXPECT_EQ(obtenu, attendu) << "largeur " << c.largeur << ", mur " << c.mur << ", x " << x;
        }
}

// The same working memory serves pictures of other sizes in turn.
TEST_P(RemplissageParChemin, UnTamponSertAdesImagesDeTaillesDiverses) {
    TamponRemplissage tampon;
    for (const auto& lignes : {std::vector<std::string_view>{"..", "#.", ".."},
                               std::vector<std::string_view>{"....................#...", "###################.#..."},
                               std::vector<std::string_view>{".#.", "...", "R.#", ".#.", "..."}}) {
        Bitmap obtenu = dessin(lignes);
        Bitmap attendu = obtenu;
        const std::size_t n = essai::remplissageSimple(attendu, {0, 0}, clSea, clBlack);
        EXPECT_EQ(remplirBordure(obtenu, {0, 0}, clSea, clBlack, tampon, GetParam()), n);
        EXPECT_EQ(texte(obtenu), texte(attendu));
    }
}

INSTANTIATE_TEST_SUITE_P(Chemins, RemplissageParChemin,
                         testing::Values(CheminRemplissage::Scalaire, CheminRemplissage::Sse2), nomChemin);

}  // namespace
}  // namespace zarkane
