// Neighbours, keyboard moves and the cursor's description: on a map drawn as text, then on the
// shipped map.
#include "quiz/Curseur.h"
#include "quiz/Geographie.h"

#include "CarteReelle.h"
#include "Dessin.h"

#include "atlas/Editions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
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

// The last two columns, read together, give the x and y of a pixel inside each row's region on the
// plan: A (1, 3), B (5, 4), C (2, 7), D (6, 7). If the plan is redrawn, these points have to move
// with the letters.
const ColonnesSource kColonnes{
    {"Amont", "Béni-Bas", "Col", "Dune"},
    {"1000", "2000", "3000", "4000"},
    {"1", "5", "2", "6"},
    {"3", "4", "7", "7"},
};

constexpr std::int32_t A = 0, B = 1, C = 2, D = 3;

// Members are built in the order they are declared: geographie reads image and table, and v refers
// into geographie, so this order must stay. GoogleTest makes a new fixture object for each test,
// so nothing a test does to these members reaches the next one.
class VoisinagePetiteCarte : public ::testing::Test {
protected:
    Bitmap image = dessiner(kPlan);
    TableWilayas table{kColonnes};
    Geographie geographie{image, table};
    const Voisinage& v = geographie.voisinage();
};

// A and B face each other across two outline pixels, (4, 3) and (4, 4), and that makes a border; C
// and D, with (4, 7) alone, have none. The vectors are compared in order, and each expected list
// is in ascending row order.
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
    // The plan is 11 pixels wide, so x 11 is the first column past it. A point outside the picture
    // gives -1, the same answer as outline, sea or foreign land, so callers need no bounds check
    // of their own.
    EXPECT_EQ(geographie.ligne({11, 0}), -1);
    EXPECT_EQ(geographie.ligne({-1, 3}), -1);
}

// A red region is still a region: the picture is read whatever it highlights.
TEST_F(VoisinagePetiteCarte, LaRegionRougeLueCommeBlanche) {
    Bitmap rouge = dessiner(kPlan);
    // x 5 to 7 and y 3 to 5 cover the whole of B, as a highlighted wilaya is coloured. Comparing
    // lignes() below then checks the label of each pixel, not just B's neighbours.
    for (int y = 3; y <= 5; ++y)
        for (int x = 5; x <= 7; ++x) rouge.setPixel(x, y, clRed);
    const Geographie g(rouge, table);
    EXPECT_EQ(g.lignes(), geographie.lignes());
    EXPECT_EQ(g.voisinage().voisines(B), (std::vector<std::int32_t>{A, D}));
}

// arrivee equals depuis where the arrow has nowhere to go: deplacer reports "no move" by giving
// back the row it was given, not by a special value.
struct CasDeplacement {
    const char* nom;
    std::int32_t depuis;
    Direction direction;
    std::int32_t arrivee;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay in the same one as
// the struct. Without it a failure would show the case as raw bytes.
void PrintTo(const CasDeplacement& c, std::ostream* os) { *os << c.nom; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base and make the class ambiguous.
class Deplacement : public VoisinagePetiteCarte, public ::testing::WithParamInterface<CasDeplacement> {};

TEST_P(Deplacement, VersLaWilayaVoisineDeCeCote) {
    const auto& [nom, depuis, direction, arrivee] = GetParam();
    EXPECT_EQ(deplacer(v, depuis, direction), arrivee);
}

// An arrow leads to a neighbour on that side or nowhere, never to a region that merely lies there.
// D's one neighbour is B, above it: Haut gives B, while Gauche stays on D although C is to the
// left.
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

// The table has rows 0 to 3, so -1 and 4 are the nearest values outside it on either side. Both
// come back unchanged, so a cursor with no row yet can be passed in without a test beforehand.
TEST_F(VoisinagePetiteCarte, HorsDeLaTableResteSurPlace) {
    EXPECT_EQ(deplacer(v, -1, Direction::Droite), -1);
    EXPECT_EQ(deplacer(v, 4, Direction::Droite), 4);
}

// No name goes with these cases, so GoogleTest numbers them from 0. Listed in the order A, B, C,
// D, their numbers are also their rows.
struct CasPlace {
    std::int32_t ligne;
    const char* attendu;
};

class Place : public VoisinagePetiteCarte, public ::testing::WithParamInterface<CasPlace> {};

TEST_P(Place, DitOuPasLaquelle) { EXPECT_EQ(decrirePlace(v, GetParam().ligne), GetParam().attendu); }

// The parts come in a fixed order: position, coast, frontier, number of neighbours. A part that
// does not apply is left out with its comma, as for C, and the count takes the singular at 1. The
// shipped maps' descriptions further down are worded otherwise: they add the natural zone and join
// coast and frontier as "wilaya côtière et frontalière".
INSTANTIATE_TEST_SUITE_P(Regions, Place,
                         ::testing::Values(CasPlace{A, "au nord-ouest, sur la côte, 2 voisines"},
                                           CasPlace{B, "au nord-est, sur la côte, à la frontière, 2 voisines"},
                                           CasPlace{C, "à l'ouest, 1 voisine"},
                                           CasPlace{D, "au sud-est, à la frontière, 1 voisine"}));

// An edition's measured borders in place of the picture's: C and D, which meet in a single
// outline pixel here, border; the coasts and frontiers are the measured ones.
TEST_F(VoisinagePetiteCarte, LesLimitesMesureesRemplacentCellesDeLImage) {
    // A copy, because poserLimites changes its argument in place and v must keep what the picture
    // gave, for the comparison of sizes below.
    Voisinage mesure = v;
    // Rows, a figure, then a point; the points match the middle of each contact on the plan: A and
    // B meet at x 4, y 3 and 4, hence (4, 3.5), and A and C at x 1 to 3, y 5, hence (2, 5). The
    // two lists after the borders hold the coastal rows, then the frontier rows.
    poserLimites(mesure, LimitesEdition{{{A, B, 10, 4, 3.5}, {A, C, 10, 2, 5}, {C, D, 3, 4, 7}}, {B}, {C}});
    EXPECT_EQ(mesure.voisines(C), (std::vector<std::int32_t>{A, D}));
    // B and D border in the picture but are not in the list, so B loses D: the measured borders
    // replace the picture's and are not added to them.
    EXPECT_EQ(mesure.voisines(B), (std::vector<std::int32_t>{A}));
    // With the border in place, the arrows follow: C now reaches D by Droite and D reaches C by
    // Gauche, the move that stays on the spot with the picture's borders.
    EXPECT_EQ(deplacer(mesure, C, Direction::Droite), D);
    EXPECT_EQ(deplacer(mesure, D, Direction::Gauche), C);
    EXPECT_FALSE(mesure.regions[A].cotiere);
    EXPECT_TRUE(mesure.regions[B].cotiere);
    EXPECT_TRUE(mesure.regions[C].frontaliere);
    EXPECT_FALSE(mesure.regions[D].frontaliere);
    // Only the borders, coasts and frontiers are replaced; a region's size still comes from the
    // picture.
    EXPECT_EQ(mesure.regions[D].taille, v.regions[D].taille);
    // Row 4 is one past D, the last row. A border that names a row outside the table is refused
    // with an exception.
    EXPECT_THROW(poserLimites(mesure, LimitesEdition{{{A, 4, 1, 0, 0}}, {}, {}}), std::invalid_argument);
}

// ---- The shipped map

// Each edition's picture and table, found beside the built-in map.
class VoisinageCarteReelle : public ::testing::TestWithParam<Edition> {
protected:
    // GTEST_SKIP leaves SetUp at once and keeps the test's body from running, so the bodies may
    // use geographie without checking for null. The picture is looked for in the folder of
    // ZARKANE_MAP_BMP, under the file name the edition gives.
    void SetUp() override {
        const DonneesEdition& e = donneesEdition(GetParam());
        const std::filesystem::path chemin = std::filesystem::path(ZARKANE_MAP_BMP).parent_path() / e.carte;
        if (!std::filesystem::exists(chemin)) {
            GTEST_SKIP() << "map picture missing: " << chemin.string();
        }
        nombre = e.nombre;
        // The picture and the table are temporaries that end with this statement, so Geographie
        // must not hold references to them.
        geographie = std::make_unique<Geographie>(test::lireCarte(chemin), TableWilayas(e.colonnes));
    }
    std::int32_t nombre = 0;
    std::unique_ptr<Geographie> geographie;
};

// The order here does not matter: the lookups in deplacements() use the enumerator's own value as
// the column, not its place in this array.
constexpr Direction kFleches[] = {Direction::Haut, Direction::Bas, Direction::Gauche, Direction::Droite};

TEST_P(VoisinageCarteReelle, ChaqueFlecheMeneAUneVoisineOuResteSurPlace) {
    const Voisinage& v = geographie->voisinage();
    // Both checks are ASSERT, because the loop below indexes the table of moves by row. The second
    // one holds the stored table to what the present neighbours give, so that a table computed
    // before the neighbours last changed would be caught.
    ASSERT_EQ(v.nombre(), nombre);
    ASSERT_EQ(geographie->deplacements(), tableDeplacements(v));
    for (std::int32_t r = 0; r < v.nombre(); ++r) {
        EXPECT_FALSE(v.voisines(r).empty()) << r;
        for (Direction d : kFleches) {
            const std::int32_t arrivee =
                geographie->deplacements()[static_cast<std::size_t>(r)][static_cast<std::size_t>(d)];
            EXPECT_TRUE(arrivee == r || v.bordent(r, arrivee)) << r << " -> " << arrivee;
        }
        // Being neighbours must work both ways: if s is in r's list, r has to border s.
        for (std::int32_t s : v.voisines(r)) EXPECT_TRUE(v.bordent(s, r)) << r << " and " << s;
    }
}

// Every wilaya reached from every other by the arrows alone.
TEST_P(VoisinageCarteReelle, LesFlechesAtteignentChaqueWilayaDeChaqueAutre) {
    const Voisinage& v = geographie->voisinage();
    // Each row has to serve as a start, because a move need not have a way back: reaching all the
    // rows from one of them would not show that a pupil can return from there.
    for (std::int32_t depart = 0; depart < v.nombre(); ++depart) {
        // The start counts as reached from the beginning, so a full walk gives exactly nombre
        // rows.
        std::set<std::int32_t> atteintes{depart};
        std::vector<std::int32_t> a_voir{depart};
        while (!a_voir.empty()) {
            const std::int32_t r = a_voir.back();
            a_voir.pop_back();
            // insert(s).second is true only the first time a row is met. Each row is therefore put
            // on the stack at most once, and the walk ends even where arrows lead in circles or
            // stay on the spot.
            for (Direction d : kFleches)
                if (const std::int32_t s =
                        geographie->deplacements()[static_cast<std::size_t>(r)][static_cast<std::size_t>(d)];
                    atteintes.insert(s).second)
                    a_voir.push_back(s);
        }
        EXPECT_EQ(static_cast<std::int32_t>(atteintes.size()), nombre) << "from row " << depart;
    }
}

// The suffix is the number of rows, such as 48Wilayas. GoogleTest refuses duplicate names, so two
// editions with the same number of wilayas would need another suffix. TEST_P cases written below
// this point are instantiated as well.
INSTANTIATE_TEST_SUITE_P(Editions, VoisinageCarteReelle, ::testing::ValuesIn(kEditions), [](const auto& info) {
    return std::to_string(donneesEdition(info.param).nombre) + "Wilayas";
});

TEST_P(VoisinageCarteReelle, FrontieresConnues) {
    if (GetParam() != Edition::Wilayas48) GTEST_SKIP() << "the 48 wilayas' borders";
    // Rows count from 0, so each is the wilaya's official number less one: Alger is 16 and has row
    // 15, Tlemcen is 13 and has row 12.
    constexpr std::int32_t kAlger = 15, kBlida = 8, kBoumerdes = 34, kTlemcen = 12, kSidiBelAbbes = 21,
                           kAinTemouchent = 45, kNaama = 44, kTamanrasset = 10, kIllizi = 32, kOran = 30;
    const Voisinage& v = geographie->voisinage();
    EXPECT_TRUE(v.bordent(kAlger, kBlida));
    EXPECT_TRUE(v.bordent(kAlger, kBoumerdes));
    // The whole list, in ascending rows 21, 44, 45: one neighbour too many fails as surely as one
    // missing.
    EXPECT_EQ(v.voisines(kTlemcen), (std::vector<std::int32_t>{kSidiBelAbbes, kNaama, kAinTemouchent}));
    EXPECT_TRUE(v.bordent(kTamanrasset, kIllizi));
    EXPECT_FALSE(v.bordent(kOran, kTlemcen));
    EXPECT_TRUE(v.regions[kTlemcen].cotiere);
    EXPECT_TRUE(v.regions[kTlemcen].frontaliere);
    EXPECT_FALSE(v.regions[kTamanrasset].cotiere);
    EXPECT_EQ(decrirePlace(v, kTamanrasset), "au sud, au Sahara, wilaya frontalière, 4 voisines");
}

// Each edition's geography as the program reads it from its picture and table, made once.
const Geographie& geographieLivree(Edition e) {
    // Kept for the whole run, so reading a picture is paid for once per edition. The Geographie
    // sits behind a pointer, so the references handed out stay valid when another edition is added
    // to the map.
    static std::map<Edition, std::unique_ptr<Geographie>> faites;
    auto& g = faites[e];
    // operator[] puts in a null pointer the first time an edition is asked for. If reading the
    // picture throws, the entry stays null and the next call tries again.
    if (!g) {
        const DonneesEdition& d = donneesEdition(e);
        const auto chemin = std::filesystem::path(ZARKANE_MAP_BMP).parent_path() / d.carte;
        g = std::make_unique<Geographie>(test::lireCarte(chemin), TableWilayas(d.colonnes));
    }
    return *g;
}

// The name must match the edition's own spelling to the letter: row 21 is "Sidi Bel-Abbès" in the
// 48 table, while the 58 and 69 tables write "Sidi Bel Abbès". An unknown name throws, so a
// misspelt case fails instead of testing some other row.
std::int32_t ligneDe(Edition e, const std::string& nom) {
    const auto& noms = donneesEdition(e).colonnes.ListBox9;
    const auto it = std::find(noms.begin(), noms.end(), nom);
    if (it == noms.end()) throw std::invalid_argument("pas de wilaya « " + nom + " »");
    return static_cast<std::int32_t>(it - noms.begin());
}

// Pairs of the boundary data: the five that meet in a single pixel of the 58 and 69 pictures
// (and two of the 48's), and pairs that meet in a point or not at all.
struct CasPaire {
    const char* nom;
    Edition edition;
    const char* a;
    const char* b;
    bool bordent;
};

void PrintTo(const CasPaire& c, std::ostream* os) { *os << c.nom; }

class PairesConnues : public ::testing::TestWithParam<CasPaire> {};

// Asked in both orders, so a border recorded on one side only would fail.
TEST_P(PairesConnues, SelonLesLimites) {
    const auto& [nom, e, a, b, bordent] = GetParam();
    const Voisinage& v = geographieLivree(e).voisinage();
    EXPECT_EQ(v.bordent(ligneDe(e, a), ligneDe(e, b)), bordent);
    EXPECT_EQ(v.bordent(ligneDe(e, b), ligneDe(e, a)), bordent);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, PairesConnues,
    ::testing::Values(CasPaire{"SidiBelAbbesOran69", Edition::Wilayas69, "Sidi Bel Abbès", "Oran", true},
                      CasPaire{"ChlefTipaza69", Edition::Wilayas69, "Chlef", "Tipaza", true},
                      CasPaire{"BlidaBouira69", Edition::Wilayas69, "Blida", "Bouira", true},
                      CasPaire{"SetifBarika69", Edition::Wilayas69, "Sétif", "Barika", true},
                      CasPaire{"SkikdaMila69", Edition::Wilayas69, "Skikda", "Mila", true},
                      CasPaire{"SidiBelAbbesOran58", Edition::Wilayas58, "Sidi Bel Abbès", "Oran", true},
                      CasPaire{"ChlefTipaza58", Edition::Wilayas58, "Chlef", "Tipaza", true},
                      CasPaire{"BlidaBouira58", Edition::Wilayas58, "Blida", "Bouira", true},
                      CasPaire{"SkikdaMila58", Edition::Wilayas58, "Skikda", "Mila", true},
                      CasPaire{"SkikdaMila48", Edition::Wilayas48, "Skikda", "Mila", true},
                      CasPaire{"AlgerTipaza48", Edition::Wilayas48, "Alger", "Tipaza", true},
                      // 0.5 km at the Macta's mouth: a border however short.
                      CasPaire{"OranMostaganem69", Edition::Wilayas69, "Oran", "Mostaganem", true},
                      CasPaire{"OranMostaganem58", Edition::Wilayas58, "Oran", "Mostaganem", true},
                      CasPaire{"OranMostaganem48", Edition::Wilayas48, "Oran", "Mostaganem", true},
                      // One vertex in common in the data.
                      CasPaire{"BecharTimimoun69", Edition::Wilayas69, "Béchar", "Timimoun", false},
                      CasPaire{"OranTlemcen58", Edition::Wilayas58, "Oran", "Tlemcen", false},
                      CasPaire{"MascaraTiaret69", Edition::Wilayas69, "Mascara", "Tiaret", true},
                      // El Bayadh and Sidi Bel Abbès border in the division, in every edition;
                      // Saïda and Naâma do not.
                      CasPaire{"SidiBelAbbesElBayadh58", Edition::Wilayas58, "Sidi Bel Abbès", "El Bayadh", true},
                      CasPaire{"SidiBelAbbesElBayadh48", Edition::Wilayas48, "Sidi Bel-Abbès", "El - Bayadh", true},
                      CasPaire{"SaidaNaama48", Edition::Wilayas48, "Saida", "Naâma", false}),
    [](const auto& info) { return std::string(info.param.nom); });

// The same place in each language of the catalogue, its parts joined as the language joins them.
TEST(PlaceDecrite, DansChaqueLangue) {
    struct Cas {
        const char* langue;
        const char* attendu;
    };
    // The text as read: without the marks that keep each part's direction (RLM, FSI, PDI).
    const auto lu = [](std::string t) {
        // Each search starts again from the beginning and each erase shortens the string, so the
        // loop ends once no mark is left. The length is counted in bytes, since a mark takes three
        // in UTF-8.
        for (const char* marque : {"\u200F", "\u2068", "\u2069"})
            for (std::size_t i; (i = t.find(marque)) != std::string::npos;) t.erase(i, std::string_view(marque).size());
        return t;
    };
    const Geographie& g = geographieLivree(Edition::Wilayas48);
    for (const Cas& c :
         {Cas{"ar", "في الشمال الغربي، في التل، ولاية ساحلية وحدودية، 3 ولايات مجاورة"},
          Cas{"en", "in the north-west, in the Tell, coastal and border wilaya, 3 neighbouring wilayas"}}) {
        // The language is a setting of the whole program, read when the place is described. The
        // same Geographie can therefore serve both languages without being rebuilt.
        ASSERT_TRUE(choisirLangue(c.langue));
        EXPECT_EQ(lu(decrirePlace(g.voisinage(), ligneDe(Edition::Wilayas48, "Tlemcen"))), c.attendu) << c.langue;
    }
    // Back to French, which the other descriptions in these tests are written in; left in English,
    // the setting would make those that run later in the same process fail.
    choisirLangue("fr");
}

// Every measured pair meets in the picture: their regions face each other across one outline
// pixel, diagonals included.
TEST_P(VoisinageCarteReelle, ChaquePaireSeToucheSurLaCarte) {
    const Geographie& g = *geographie;
    std::set<std::pair<std::int32_t, std::int32_t>> contacts;
    // The outermost pixels are left out so that the 3 by 3 window stays inside the picture.
    for (int y = 1; y + 1 < g.hauteur(); ++y)
        for (int x = 1; x + 1 < g.largeur(); ++x) {
            if (g.ligne({x, y}) >= 0) continue;
            std::set<std::int32_t> autour;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (const std::int32_t r = g.ligne({x + dx, y + dy}); r >= 0) autour.insert(r);
            // Pairs are kept with the smaller row first, so each is stored once. On the small
            // plan, outline pixel (4, 5) sees A, B and C and gives A-B, A-C and B-C, though B and
            // C do not border. Contacts can thus outnumber borders, and the test asks only that
            // each border be a contact.
            for (std::int32_t a : autour)
                for (std::int32_t b : autour)
                    if (a < b) contacts.insert({a, b});
        }
    const Voisinage& v = g.voisinage();
    std::size_t paires = 0;
    for (std::int32_t a = 0; a < v.nombre(); ++a)
        for (std::int32_t b : v.voisines(a))
            if (a < b) {
                ++paires;
                EXPECT_TRUE(contacts.count({a, b})) << a << " and " << b;
            }
    // Each border was counted once, from its smaller row, so the total must equal the edition's
    // list; a border lost or added between the data and the neighbours shows here.
    EXPECT_EQ(paires, donneesEdition(GetParam()).limites.bordures.size());
}

// The moves a pupil meets, from the boundary data's neighbours.
struct CasFleche {
    const char* nom;
    Edition edition;
    const char* depuis;
    Direction direction;
    const char* arrivee;
};

void PrintTo(const CasFleche& c, std::ostream* os) { *os << c.nom; }

class FlechesConnues : public ::testing::TestWithParam<CasFleche> {};

// The row reached is turned back into its name, so a failure names the wilaya instead of giving a
// number. The index holds because ligneDe gives a row of the table and deplacer returns that row
// or a neighbour.
TEST_P(FlechesConnues, VersLaVoisineDeCeCote) {
    const auto& [nom, e, depuis, direction, arrivee] = GetParam();
    EXPECT_EQ(donneesEdition(e).colonnes.ListBox9[static_cast<std::size_t>(
                  deplacer(geographieLivree(e).voisinage(), ligneDe(e, depuis), direction))],
              arrivee);
}

// Three pairs of the 69 edition are tried in both directions: Oran and Sidi Bel Abbès, Tébessa and
// Bir El Ater, Ksar El Boukhari and Aïn Oussera.
INSTANTIATE_TEST_SUITE_P(
    Editions, FlechesConnues,
    ::testing::Values(
        CasFleche{"OranBas69", Edition::Wilayas69, "Oran", Direction::Bas, "Sidi Bel Abbès"},
        CasFleche{"OranBas58", Edition::Wilayas58, "Oran", Direction::Bas, "Sidi Bel Abbès"},
        CasFleche{"OranBas48", Edition::Wilayas48, "Oran", Direction::Bas, "Sidi Bel-Abbès"},
        CasFleche{"SidiBelAbbesHaut69", Edition::Wilayas69, "Sidi Bel Abbès", Direction::Haut, "Oran"},
        CasFleche{"TipazaGauche69", Edition::Wilayas69, "Tipaza", Direction::Gauche, "Chlef"},
        CasFleche{"TipazaBas69", Edition::Wilayas69, "Tipaza", Direction::Bas, "Aïn Defla"},
        CasFleche{"TipazaGauche58", Edition::Wilayas58, "Tipaza", Direction::Gauche, "Chlef"},
        CasFleche{"TipazaBas58", Edition::Wilayas58, "Tipaza", Direction::Bas, "Aïn Defla"},
        CasFleche{"TipazaGauche48", Edition::Wilayas48, "Tipaza", Direction::Gauche, "Chlef"},
        CasFleche{"TipazaBas48", Edition::Wilayas48, "Tipaza", Direction::Bas, "Ain - Defla"},
        CasFleche{"TebessaBas69", Edition::Wilayas69, "Tébessa", Direction::Bas, "Bir El Ater"},
        CasFleche{"BirElAterHaut69", Edition::Wilayas69, "Bir El Ater", Direction::Haut, "Tébessa"},
        CasFleche{"KsarElBoukhariBas69", Edition::Wilayas69, "Ksar El Boukhari", Direction::Bas, "Aïn Oussera"},
        CasFleche{"AinOusseraHaut69", Edition::Wilayas69, "Aïn Oussera", Direction::Haut, "Ksar El Boukhari"}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasPlaceLivree {
    const char* nom;
    Edition edition;
    const char* wilaya;
    const char* attendu;
};

void PrintTo(const CasPlaceLivree& c, std::ostream* os) { *os << c.nom; }

class PlacesConnues : public ::testing::TestWithParam<CasPlaceLivree> {};

// The sentence is compared whole, so its wording, the order of its parts and the count of
// neighbours are all fixed. It comes out in the language currently chosen, and these cases hold
// only while that is French.
TEST_P(PlacesConnues, DitOuPasLaquelle) {
    const auto& [nom, e, wilaya, attendu] = GetParam();
    EXPECT_EQ(decrirePlace(geographieLivree(e).voisinage(), ligneDe(e, wilaya)), attendu);
}

// As schools teach it: Oran has four neighbours (Aïn Témouchent, Sidi Bel Abbès, Mascara and
// Mostaganem, across the mouth of the Macta), Tipaza four; Mascara does not reach the sea; Tlemcen
// has both a coast and a land frontier; the new wilayas lie where their mothers do, but El Aricha.
INSTANTIATE_TEST_SUITE_P(
    Editions, PlacesConnues,
    ::testing::Values(
        CasPlaceLivree{"Oran48", Edition::Wilayas48, "Oran", "au nord-ouest, dans le Tell, wilaya côtière, 4 voisines"},
        CasPlaceLivree{"Oran69", Edition::Wilayas69, "Oran", "au nord-ouest, dans le Tell, wilaya côtière, 4 voisines"},
        CasPlaceLivree{"Tipaza48", Edition::Wilayas48, "Tipaza", "au nord, dans le Tell, wilaya côtière, 4 voisines"},
        CasPlaceLivree{"Tipaza58", Edition::Wilayas58, "Tipaza", "au nord, dans le Tell, wilaya côtière, 4 voisines"},
        CasPlaceLivree{"Mascara48", Edition::Wilayas48, "Mascara", "au nord-ouest, dans le Tell, 6 voisines"},
        CasPlaceLivree{"Mascara69", Edition::Wilayas69, "Mascara", "au nord-ouest, dans le Tell, 6 voisines"},
        CasPlaceLivree{"Tlemcen48", Edition::Wilayas48, "Tlemcen",
                       "au nord-ouest, dans le Tell, wilaya côtière et frontalière, 3 voisines"},
        CasPlaceLivree{"Djelfa48", Edition::Wilayas48, "Djelfa", "au centre, sur les Hauts Plateaux, 8 voisines"},
        CasPlaceLivree{"ElTarf48", Edition::Wilayas48, "El - Taref",
                       "au nord-est, dans le Tell, wilaya côtière et frontalière, 3 voisines"},
        CasPlaceLivree{"Touggourt58", Edition::Wilayas58, "Touggourt", "au sud-est, au Sahara, 3 voisines"},
        CasPlaceLivree{"ElAricha69", Edition::Wilayas69, "El Aricha",
                       "à l'ouest, sur les Hauts Plateaux, wilaya frontalière, 3 voisines"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zarkane
