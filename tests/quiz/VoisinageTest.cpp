// Neighbours, keyboard moves and the cursor's description: on a map drawn as text, then on the
// shipped map.
#include "quiz/Curseur.h"
#include "quiz/Geographie.h"

#include "CarteReelle.h"
#include "Dessin.h"

#include "atlas/Editions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <vector>

namespace zarkane {
namespace {

using test::dessiner;
using test::Plan;

// Rows 0 = A, 1 = B, 2 = C, 3 = D. A and B face the sea; B and D foreign land. C and D face each
// other across a single outline pixel (x 4, y 7): a point, not a border.
const Plan kPlan{
    "###########", "#~~~~~~~~~#", "###########", "#AAA#BBB#s#", "#AAA#BBB#s#",
    "#####BBB#s#", "#CCC#####s#", "#CCC#DDD#s#", "#C########s", "###########",
};

const ColonnesSource kColonnes{
    {"Amont", "Béni-Bas", "Col", "Dune"},
    {"1000", "2000", "3000", "4000"},
    {"1", "5", "2", "6"},
    {"3", "4", "7", "7"},
};

constexpr std::int32_t A = 0, B = 1, C = 2, D = 3;

class VoisinagePetiteCarte : public ::testing::Test {
protected:
    Bitmap image = dessiner(kPlan);
    TableWilayas table{kColonnes};
    Geographie geographie{image, table};
    const Voisinage& v = geographie.voisinage();
};

TEST_F(VoisinagePetiteCarte, LesRegionsSeFontFaceAuTraversDUnContour) {
    EXPECT_EQ(v.voisines(A), (std::vector<std::int32_t>{B, C}));
    EXPECT_EQ(v.voisines(B), (std::vector<std::int32_t>{A, D}));
    EXPECT_EQ(v.voisines(C), (std::vector<std::int32_t>{A}));
    EXPECT_EQ(v.voisines(D), (std::vector<std::int32_t>{B}));
    EXPECT_FALSE(v.bordent(C, D));
    EXPECT_FALSE(v.bordent(A, D));
}

TEST_F(VoisinagePetiteCarte, MerEtPaysVoisinAuTraversDuContour) {
    EXPECT_TRUE(v.regions[A].cotiere);
    EXPECT_FALSE(v.regions[A].frontaliere);
    EXPECT_TRUE(v.regions[B].cotiere);
    EXPECT_TRUE(v.regions[B].frontaliere);
    EXPECT_FALSE(v.regions[C].cotiere);
    EXPECT_FALSE(v.regions[C].frontaliere);
    EXPECT_TRUE(v.regions[D].frontaliere);
}

TEST_F(VoisinagePetiteCarte, LesEtiquettesSuiventLesRegions) {
    EXPECT_EQ(geographie.ligne({3, 4}), A);
    EXPECT_EQ(geographie.ligne({7, 5}), B);
    EXPECT_EQ(geographie.ligne({1, 8}), C);
    EXPECT_EQ(geographie.ligne({4, 7}), -1);  // outline
    EXPECT_EQ(geographie.ligne({3, 1}), -1);  // sea
    EXPECT_EQ(geographie.ligne({9, 5}), -1);  // foreign land
    EXPECT_EQ(geographie.ligne({11, 0}), -1);
    EXPECT_EQ(geographie.ligne({-1, 3}), -1);
}

// A red region is still a region: the picture is read whatever it highlights.
TEST_F(VoisinagePetiteCarte, LaRegionRougeLueCommeBlanche) {
    Bitmap rouge = dessiner(kPlan);
    for (int y = 3; y <= 5; ++y)
        for (int x = 5; x <= 7; ++x) rouge.setPixel(x, y, clRed);
    const Geographie g(rouge, table);
    EXPECT_EQ(g.lignes(), geographie.lignes());
    EXPECT_EQ(g.voisinage().voisines(B), (std::vector<std::int32_t>{A, D}));
}

struct CasDeplacement {
    const char* nom;
    std::int32_t depuis;
    Direction direction;
    std::int32_t arrivee;
};

void PrintTo(const CasDeplacement& c, std::ostream* os) { *os << c.nom; }

class Deplacement : public VoisinagePetiteCarte, public ::testing::WithParamInterface<CasDeplacement> {};

TEST_P(Deplacement, VersLaWilayaVoisineDeCeCote) {
    const auto& [nom, depuis, direction, arrivee] = GetParam();
    EXPECT_EQ(deplacer(v, depuis, direction), arrivee);
}

INSTANTIATE_TEST_SUITE_P(Fleches, Deplacement,
                         ::testing::Values(CasDeplacement{"ADroite", A, Direction::Droite, B},
                                           CasDeplacement{"ABas", A, Direction::Bas, C},
                                           CasDeplacement{"AHautResteSurPlace", A, Direction::Haut, A},
                                           CasDeplacement{"AGaucheResteSurPlace", A, Direction::Gauche, A},
                                           CasDeplacement{"BGauche", B, Direction::Gauche, A},
                                           CasDeplacement{"BBas", B, Direction::Bas, D},
                                           CasDeplacement{"BDroiteResteSurPlace", B, Direction::Droite, B},
                                           CasDeplacement{"CHaut", C, Direction::Haut, A},
                                           // D lies to the right of C, but only touches it in a point.
                                           CasDeplacement{"CBasResteSurPlace", C, Direction::Bas, C},
                                           CasDeplacement{"DHaut", D, Direction::Haut, B},
                                           CasDeplacement{"DGaucheResteSurPlace", D, Direction::Gauche, D}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(VoisinagePetiteCarte, HorsDeLaTableResteSurPlace) {
    EXPECT_EQ(deplacer(v, -1, Direction::Droite), -1);
    EXPECT_EQ(deplacer(v, 4, Direction::Droite), 4);
}

struct CasPlace {
    std::int32_t ligne;
    const char* attendu;
};

class Place : public VoisinagePetiteCarte, public ::testing::WithParamInterface<CasPlace> {};

TEST_P(Place, DitOuPasLaquelle) { EXPECT_EQ(decrirePlace(v, GetParam().ligne), GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(Regions, Place,
                         ::testing::Values(CasPlace{A, "au nord-ouest, sur la côte, 2 voisines"},
                                           CasPlace{B, "au nord-est, sur la côte, à la frontière, 2 voisines"},
                                           CasPlace{C, "à l'ouest, 1 voisine"},
                                           CasPlace{D, "au sud-est, à la frontière, 1 voisine"}));

// ---- The shipped map

// Each edition's picture and table, found beside the built-in map.
class VoisinageCarteReelle : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override {
        const DonneesEdition& e = donneesEdition(GetParam());
        const std::filesystem::path chemin = std::filesystem::path(ZARKANE_MAP_BMP).parent_path() / e.carte;
        if (!std::filesystem::exists(chemin)) {
            GTEST_SKIP() << "map picture missing: " << chemin.string();
        }
        nombre = e.nombre;
        geographie = std::make_unique<Geographie>(test::lireCarte(chemin), TableWilayas(e.colonnes));
    }
    std::int32_t nombre = 0;
    std::unique_ptr<Geographie> geographie;
};

constexpr Direction kFleches[] = {Direction::Haut, Direction::Bas, Direction::Gauche, Direction::Droite};

TEST_P(VoisinageCarteReelle, ChaqueFlecheMeneAUneVoisineOuResteSurPlace) {
    const Voisinage& v = geographie->voisinage();
    ASSERT_EQ(v.nombre(), nombre);
    for (std::int32_t r = 0; r < v.nombre(); ++r) {
        EXPECT_FALSE(v.voisines(r).empty()) << r;
        for (Direction d : kFleches) {
            const std::int32_t arrivee = deplacer(v, r, d);
            EXPECT_TRUE(arrivee == r || v.bordent(r, arrivee)) << r << " -> " << arrivee;
        }
        for (std::int32_t s : v.voisines(r)) EXPECT_TRUE(v.bordent(s, r)) << r << " and " << s;
    }
}

// Every wilaya reached from every other by the arrows alone.
TEST_P(VoisinageCarteReelle, LesFlechesAtteignentChaqueWilayaDeChaqueAutre) {
    const Voisinage& v = geographie->voisinage();
    for (std::int32_t depart = 0; depart < v.nombre(); ++depart) {
        std::set<std::int32_t> atteintes{depart};
        std::vector<std::int32_t> a_voir{depart};
        while (!a_voir.empty()) {
            const std::int32_t r = a_voir.back();
            a_voir.pop_back();
            for (Direction d : kFleches)
                if (const std::int32_t s = deplacer(v, r, d); atteintes.insert(s).second)
                    a_voir.push_back(s);
        }
        EXPECT_EQ(static_cast<std::int32_t>(atteintes.size()), nombre) << "from row " << depart;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, VoisinageCarteReelle, ::testing::ValuesIn(kEditions), [](const auto& info) {
    return std::to_string(donneesEdition(info.param).nombre) + "Wilayas";
});

TEST_P(VoisinageCarteReelle, FrontieresConnues) {
    if (GetParam() != Edition::Wilayas48) GTEST_SKIP() << "the 48 wilayas' borders";
    constexpr std::int32_t kAlger = 15, kBlida = 8, kBoumerdes = 34, kTlemcen = 12, kSidiBelAbbes = 21,
                           kAinTemouchent = 45, kNaama = 44, kTamanrasset = 10, kIllizi = 32, kOran = 30;
    const Voisinage& v = geographie->voisinage();
    EXPECT_TRUE(v.bordent(kAlger, kBlida));
    EXPECT_TRUE(v.bordent(kAlger, kBoumerdes));
    EXPECT_EQ(v.voisines(kTlemcen), (std::vector<std::int32_t>{kSidiBelAbbes, kNaama, kAinTemouchent}));
    EXPECT_TRUE(v.bordent(kTamanrasset, kIllizi));
    EXPECT_FALSE(v.bordent(kOran, kTlemcen));
    EXPECT_TRUE(v.regions[kTlemcen].cotiere);
    EXPECT_TRUE(v.regions[kTlemcen].frontaliere);
    EXPECT_FALSE(v.regions[kTamanrasset].cotiere);
    EXPECT_EQ(decrirePlace(v, kTamanrasset), "au sud-est, à la frontière, 4 voisines");
}

}  // namespace
}  // namespace zarkane
