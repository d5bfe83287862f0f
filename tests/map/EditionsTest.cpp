// The three editions as shipped: their tables, their pictures in atlas/map, and the two together.
#include "atlas/Bitmap.h"
#include "atlas/Carte.h"
#include "atlas/Editions.h"
#include "atlas/TableWilayas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarkane {
namespace {

// Size every edition's picture must have. Per-pixel vectors here are indexed y * kLargeur + x, so
// pixel (20, 5) sits at 5 * 511 + 20 = 2575.
constexpr int kLargeur = 511;
constexpr int kHauteur = 506;

// The 48 edition's picture has a path of its own from the build; the others are the map directory
// joined with the file name held in the edition's data.
std::string cheminCarte(Edition e) {
    if (e == Edition::Wilayas48) return ZARKANE_MAP_BMP;
    return std::string(ZARKANE_MAP_DIR) + "/" + std::string(donneesEdition(e).carte);
}

// Decodes each picture once per run and keeps it in a static map. Adding to a std::map does not
// move its elements, so a reference returned earlier stays valid when another edition is loaded. A
// file that cannot be opened throws, which fails the running test with the path in the message.
const Bitmap& image(Edition e) {
    static std::map<Edition, Bitmap> images;
    auto it = images.find(e);
    if (it != images.end()) return it->second;
    std::ifstream in(cheminCarte(e), std::ios::binary);
    if (!in) throw std::runtime_error("carte introuvable : " + cheminCarte(e));
    // istreambuf_iterator takes the raw bytes without skipping whitespace, and the empty braces
    // stand for the end-of-stream iterator.
    const std::vector<std::uint8_t> octets(std::istreambuf_iterator<char>(in), {});
    return images.emplace(e, lireBmp(octets)).first->second;
}

// Region label of every pixel: the row whose reference point's white 4-connected area holds
// it, -1 for any other pixel; found here without the atlas's fill.
std::vector<int> etiqueter(const Bitmap& b, const TableWilayas& t) {
    // The -1 serves twice: as the final answer for pixels in no region, and as the "not visited
    // yet" mark during the fill.
    std::vector<int> ligne(static_cast<std::size_t>(kLargeur) * kHauteur, -1);
    for (int r = 0; r < t.nombre(); ++r) {
        const Point p = t.pointReference(r);
        // A reference point off the picture or on a non-white pixel labels nothing. The row then
        // has an empty region, and the region test reports it by checking the point itself.
        if (!b.contient(p) || !(b.pixel(p.x, p.y) == clWhite)) continue;
        std::vector<Point> pile{p};
        // The starting pixel takes the label r even if a lower row has already filled this area;
        // its neighbours then keep the earlier label and the fill ends at once.
        ligne[static_cast<std::size_t>(p.y * kLargeur + p.x)] = r;
        while (!pile.empty()) {
            const Point q = pile.back();
            pile.pop_back();
            // Diagonal neighbours are left out, so a black line one pixel thick that steps
            // diagonally still separates two regions.
            for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
                const Point n{q.x + d.x, q.y + d.y};
                if (!b.contient(n) || !(b.pixel(n.x, n.y) == clWhite)) continue;
                int& l = ligne[static_cast<std::size_t>(n.y * kLargeur + n.x)];
                // A pixel is labelled when it is pushed, not when it is popped, so none is pushed
                // twice and the loop is sure to end.
                if (l >= 0) continue;
                l = r;
                pile.push_back(n);
            }
        }
    }
    return ligne;
}

// Gives test suffixes such as Wilayas58. gtest needs them unique within the suite and made of
// letters, digits and underscores.
std::string nomEdition(const testing::TestParamInfo<Edition>& info) {
    return "Wilayas" + std::to_string(donneesEdition(info.param).nombre);
}

// Holds no state of its own; the parameter is the edition, and pictures come from the cache in
// image().
class EditionLivree : public testing::TestWithParam<Edition> {};

TEST_P(EditionLivree, TableEnOrdreDesNumeros) {
    const DonneesEdition& d = donneesEdition(GetParam());
    const TableWilayas t(d.colonnes);
    // These two checks stop the test rather than let it go on, because the loop below uses one row
    // index for both the table and the Arabic names.
    ASSERT_EQ(t.nombre(), d.nombre);
    ASSERT_EQ(d.nomsArabes.size(), static_cast<std::size_t>(d.nombre));
    std::set<std::string> noms;
    for (int r = 0; r < t.nombre(); ++r) {
        // insert() returns false in second when the name is already in the set, which is how a
        // duplicate shows up at its second row.
        EXPECT_TRUE(noms.insert(t.nom(r)).second) << "nom en double : " << t.nom(r);
        EXPECT_FALSE(d.nomsArabes[static_cast<std::size_t>(r)].empty()) << "ligne " << r;
        // Postal code of row r: wilaya number r + 1, thousands; the 48 edition writes it
        // without the leading zero.
        char attendu[8];
        // Row 0 gives "1000" for the 48 edition and "01000" for the others; row 68 gives "69000".
        // Five digits and the terminator fit in the 8 bytes.
        std::snprintf(attendu, sizeof attendu, GetParam() == Edition::Wilayas48 ? "%d000" : "%02d000", r + 1);
        EXPECT_EQ(t.codePostal(r), attendu) << "ligne " << r;
    }
}

// Labels the picture, counts the pixels under each label, then checks both directions: white
// pixels must belong to some row, and each row must own its reference point and a large enough
// area.
TEST_P(EditionLivree, ChaquePointDeReferenceEstSeulDansUneRegionDAuMoinsTrentePixels) {
    const TableWilayas t(donneesEdition(GetParam()).colonnes);
    const Bitmap& b = image(GetParam());
    // Must come before etiqueter(), which tests bounds against the picture's real size but
    // computes indexes from the constants; a larger picture would write outside the label vector.
    ASSERT_EQ(b.largeur(), kLargeur);
    ASSERT_EQ(b.hauteur(), kHauteur);
    const std::vector<int> ligne = etiqueter(b, t);
    std::vector<int> taille(static_cast<std::size_t>(t.nombre()), 0);
    for (int y = 0; y < kHauteur; ++y)
        for (int x = 0; x < kLargeur; ++x) {
            const int l = ligne[static_cast<std::size_t>(y * kLargeur + x)];
            if (l >= 0) ++taille[static_cast<std::size_t>(l)];
            // The 48 map has its one stray white pixel at (20, 5).
            const bool egare = GetParam() == Edition::Wilayas48 && x == 20 && y == 5;
            // Black pixels rightly carry -1, so just the white ones are required to have a label.
            if (b.pixel(x, y) == clWhite && !egare)
                EXPECT_GE(l, 0) << "pixel blanc hors région (" << x << ", " << y << ")";
        }
    for (int r = 0; r < t.nombre(); ++r) {
        const Point p = t.pointReference(r);
        // Stops the test here if the point is unusable, since the next line turns it into an
        // index.
        ASSERT_TRUE(b.contient(p) && b.pixel(p.x, p.y) == clWhite) << t.nom(r);
        EXPECT_EQ(ligne[static_cast<std::size_t>(p.y * kLargeur + p.x)], r) << t.nom(r) << " partage sa région";
        // The floor also rejects a point lying in an area a lower row has filled: that row owns
        // one pixel, its starting one, and 1 is below 30.
        EXPECT_GE(taille[static_cast<std::size_t>(r)], 30) << t.nom(r);
    }
}

// A press on every reference point, in turn, paints exactly that row's region and names it.
TEST_P(EditionLivree, UnAppuiSurChaquePointDeReferenceIdentifieSaLigne) {
    const TableWilayas t(donneesEdition(GetParam()).colonnes);
    // Labels come from the untouched picture and from this file's own fill, so the painting done
    // by Carte is compared with an independent result.
    const std::vector<int> ligne = etiqueter(image(GetParam()), t);
    // One Carte serves all the presses. After each press red must match the current region
    // exactly, so the test also requires that the previous region has lost its red.
    Carte carte(image(GetParam()), t);
    for (int r = 0; r < t.nombre(); ++r) {
        carte.ColorierWilaya(t.pointReference(r));
        // Checked before the pixels, so a wrong row is reported as such. The assertions end the
        // test at the first mismatch; otherwise one bad fill could print up to 511 * 506 = 258566
        // messages.
        ASSERT_EQ(carte.Courant, r) << t.nom(r);
        for (int y = 0; y < kHauteur; ++y)
            for (int x = 0; x < kLargeur; ++x)
                ASSERT_EQ(carte.image().pixel(x, y) == clRed, ligne[static_cast<std::size_t>(y * kLargeur + x)] == r)
                    << t.nom(r) << " en (" << x << ", " << y << ")";
    }
}

// Runs the three tests above once for each entry of kEditions, so an edition added there is
// covered without touching them.
INSTANTIATE_TEST_SUITE_P(Editions, EditionLivree, testing::ValuesIn(kEditions), nomEdition);

TEST(Editions, LaQuaranteHuitEstLaTableDuProgramme) {
    const DonneesEdition& d = donneesEdition(Edition::Wilayas48);
    // Compares addresses, not contents: the edition must refer to the very table tableLivree()
    // returns, and an equal copy would fail.
    EXPECT_EQ(&d.colonnes, &tableLivree());
    EXPECT_EQ(d.carte, "algerie.bmp");
    // Rows start at 0, so row 31 is wilaya 32 and row 15 is wilaya 16. This table writes "El -
    // Bayadh" with a dash, unlike the 58 and 69 editions tested below.
    EXPECT_EQ(d.colonnes.ListBox9[31], "El - Bayadh");
    EXPECT_EQ(d.nomsArabes[15], "الجزائر");
}

// The picture of an edition lettered for a language: its own where the map is lettered in that
// language, the French one for any other code, however near.
struct CasFichier {
    // Becomes the suffix of the test's name, so letters and digits only, and no two cases alike.
    const char* nom;
    Edition edition;
    std::string_view langue;
    const char* fichier;
};

class FichierCarte : public testing::TestWithParam<CasFichier> {};

TEST_P(FichierCarte, NommeLImageDeLaLangue) {
    EXPECT_EQ(fichierCarte(GetParam().edition, GetParam().langue), GetParam().fichier);
}

// The last four cases probe how the code is matched: empty, shorter than "ar", longer than it, and
// in capitals. All must fall back to the French picture, so a prefix or case-insensitive
// comparison would fail here.
INSTANTIATE_TEST_SUITE_P(Editions, FichierCarte,
                         testing::Values(CasFichier{"Francais48", Edition::Wilayas48, "fr", "algerie.bmp"},
                                         CasFichier{"Francais58", Edition::Wilayas58, "fr", "algerie-58.bmp"},
                                         CasFichier{"Francais69", Edition::Wilayas69, "fr", "algerie-69.bmp"},
                                         CasFichier{"Arabe48", Edition::Wilayas48, "ar", "algerie-ar.bmp"},
                                         CasFichier{"Arabe58", Edition::Wilayas58, "ar", "algerie-58-ar.bmp"},
                                         CasFichier{"Arabe69", Edition::Wilayas69, "ar", "algerie-69-ar.bmp"},
                                         CasFichier{"Anglais48", Edition::Wilayas48, "en", "algerie.bmp"},
                                         CasFichier{"Anglais69", Edition::Wilayas69, "en", "algerie-69.bmp"},
                                         CasFichier{"Vide", Edition::Wilayas58, "", "algerie-58.bmp"},
                                         CasFichier{"PrefixeDeAr", Edition::Wilayas58, "a", "algerie-58.bmp"},
                                         CasFichier{"ArPlusUneLettre", Edition::Wilayas58, "ara", "algerie-58.bmp"},
                                         CasFichier{"ArEnMajuscules", Edition::Wilayas58, "AR", "algerie-58.bmp"}),
                         [](const testing::TestParamInfo<CasFichier>& info) { return std::string(info.param.nom); });

// Every edition's picture for every language of the catalogue is shipped, with its display
// pictures beside it.
TEST(Editions, LImageDeChaqueLangueEstLivree) {
    for (Edition e : kEditions)
        for (const Langue& l : langues()) {
            const std::string nom = fichierCarte(e, l.code);
            // Drops the four characters of ".bmp" so the display suffixes can follow:
            // "algerie-58-ar.bmp" becomes "algerie-58-ar", then "algerie-58-ar-2x.png". It relies
            // on the name having a three-letter extension.
            const std::string base = std::string(ZARKANE_MAP_DIR) + "/" + nom.substr(0, nom.size() - 4);
            for (const std::string& f : {base + ".bmp", base + "-2x.png", base + "-3x.png"})
                EXPECT_TRUE(std::ifstream(f, std::ios::binary).good()) << f << " (" << l.code << ")";
        }
}

// Official spellings and the laws' new wilayas at their numbers.
TEST(Editions, NomsOfficielsEtNouvellesWilayas) {
    // The row is zero-based, one less than the wilaya's number: row 48 is wilaya 49.
    struct Cas {
        Edition e;
        int ligne;
        const char* nom;
        const char* arabe;
    };
    for (const Cas& c : {
             Cas{Edition::Wilayas58, 31, "El Bayadh", "البيض"},
             Cas{Edition::Wilayas58, 43, "Aïn Defla", "عين الدفلى"},
             Cas{Edition::Wilayas58, 48, "Timimoun", "تيميمون"},
             Cas{Edition::Wilayas58, 57, "El Meniaa", "المنيعة"},
             Cas{Edition::Wilayas69, 31, "El Bayadh", "البيض"},
             Cas{Edition::Wilayas69, 58, "Aflou", "آفلو"},
             Cas{Edition::Wilayas69, 68, "El Abiodh Sidi Cheikh", "الأبيض سيدي الشيخ"},
             // The official Arabic name, not the dataset's «توقرت».
             Cas{Edition::Wilayas58, 54, "Touggourt", "تقرت"},
             Cas{Edition::Wilayas69, 54, "Touggourt", "تقرت"},
         }) {
        const DonneesEdition& d = donneesEdition(c.e);
        // at() throws on a table that is too short, which fails the test instead of reading past
        // the end.
        EXPECT_EQ(d.colonnes.ListBox9.at(static_cast<std::size_t>(c.ligne)), c.nom);
        EXPECT_EQ(d.nomsArabes.at(static_cast<std::size_t>(c.ligne)), c.arabe);
    }
    // The 58 edition is the first 58 rows of the 69 one, names and codes.
    const DonneesEdition& e58 = donneesEdition(Edition::Wilayas58);
    const DonneesEdition& e69 = donneesEdition(Edition::Wilayas69);
    // Compares the shared rows one by one; rows 58 to 68 exist in the 69 edition alone.
    for (std::size_t r = 0; r < 58; ++r) {
        EXPECT_EQ(e58.colonnes.ListBox9[r], e69.colonnes.ListBox9[r]);
        EXPECT_EQ(e58.colonnes.ListBox10[r], e69.colonnes.ListBox10[r]);
        EXPECT_EQ(e58.nomsArabes[r], e69.nomsArabes[r]);
    }
}

// A mother's region in the coarser map against the union of it and its daughters in the finer
// one (the 58 from the 69 under Loi 26-06, the 48 from the 58 under Loi 19-12): white pixels plus
// the black ones 4-adjacent to them.
struct CasMeres {
    const char* nom;
    // petite is the edition with fewer wilayas, where the mother is still whole; grande is the one
    // where she has been divided.
    Edition petite, grande;
    // Maps a mother's number to those of her daughters. The mother keeps her number in both
    // editions, so one key serves for both maps.
    std::map<int, std::vector<int>> filles;  // by number
};

// gtest finds this by the type's namespace when it prints a parameter; without it the case would
// be shown as a dump of bytes.
void PrintTo(const CasMeres& c, std::ostream* os) { *os << c.nom; }

class MeresEtFilles : public testing::TestWithParam<CasMeres> {};

// For each mother, builds one mask from each map and divides their common pixels by their union.
// Masks of 1000 and 950 pixels sharing 940 have a union of 1010 and pass with 0.93; sharing 900,
// they have a union of 1050 and fail with 0.86.
TEST_P(MeresEtFilles, LaMereCouvreSesFilles) {
    const CasMeres& c = GetParam();
    const TableWilayas tp(donneesEdition(c.petite).colonnes);
    const TableWilayas tg(donneesEdition(c.grande).colonnes);
    const Bitmap& bp = image(c.petite);
    const Bitmap& bg = image(c.grande);
    const auto lp = etiqueter(bp, tp), lg = etiqueter(bg, tg);
    // Tells whether a pixel belongs to the area of the given rows. Black neighbours count because
    // the line between two daughters is drawn in the finer map, while the coarser one has the
    // mother's white there; without them each inner border would lower the score.
    auto dans = [](const Bitmap& b, const std::vector<int>& l, int x, int y, const std::set<int>& lignes) {
        if (lignes.count(l[static_cast<std::size_t>(y * kLargeur + x)])) return true;
        if (!(b.pixel(x, y) == clBlack)) return false;
        for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point n{x + d.x, y + d.y};
            // The bounds test comes first, as a neighbour off the picture has no valid index.
            if (b.contient(n) && lignes.count(l[static_cast<std::size_t>(n.y * kLargeur + n.x)])) return true;
        }
        return false;
    };
    for (const auto& [mere, f] : c.filles) {
        // Numbers become rows here: mother 1 with daughters 49 and 50 gives the set {0, 48, 49}.
        std::set<int> unionFine{mere - 1};
        for (int n : f) unionFine.insert(n - 1);
        long long inter = 0, uni = 0;
        for (int y = 0; y < kHauteur; ++y)
            for (int x = 0; x < kLargeur; ++x) {
                const bool a = dans(bp, lp, x, y, {mere - 1}), b = dans(bg, lg, x, y, unionFine);
                inter += a && b;
                uni += a || b;
            }
        // Should both masks be empty, 0 / 0 gives NaN, which compares false with 0.9 and fails the
        // test as well.
        EXPECT_GE(static_cast<double>(inter) / static_cast<double>(uni), 0.9) << tp.nom(mere - 1);
    }
}

// Each number the finer edition adds appears under exactly one mother: 59 to 69 in the first case,
// 49 to 58 in the second. A mother absent from the list is not compared.
INSTANTIATE_TEST_SUITE_P(
    Editions, MeresEtFilles,
    testing::Values(
        CasMeres{"De58A69",
                 Edition::Wilayas58,
                 Edition::Wilayas69,
                 {{3, {59}},
                  {5, {60}},
                  {7, {61}},
                  {12, {62}},
                  {13, {63}},
                  {14, {64}},
                  {17, {65, 66}},
                  {26, {67}},
                  {28, {68}},
                  {32, {69}}}},
        CasMeres{
            "De48A58",
            Edition::Wilayas48,
            Edition::Wilayas58,
            {{1, {49, 50}}, {7, {51}}, {8, {52}}, {11, {53, 54}}, {30, {55}}, {33, {56}}, {39, {57}}, {47, {58}}}}),
    [](const auto& info) { return std::string(info.param.nom); });

// The borders each edition teaches, as measured on its boundaries: the 48 ones are today's
// wilayas merged back into their mothers, and a border counts however short (Oran and
// Mostaganem meet over half a kilometre at the mouth of the Macta).
struct CasBordure {
    const char* nom;
    Edition e;
    // The two numbers may come in either order; the test sorts them.
    int a, b;  // numbers
    bool bordent;
};

void PrintTo(const CasBordure& c, std::ostream* os) { *os << c.nom; }

class BordureLivree : public testing::TestWithParam<CasBordure> {};

TEST_P(BordureLivree, SuitLesLimites) {
    const CasBordure& c = GetParam();
    const auto& bordures = donneesEdition(c.e).limites.bordures;
    const bool trouvee = std::any_of(bordures.begin(), bordures.end(), [&](const BordureEdition& b) {
        // The edition's list is searched for zero-based rows with the smaller one in a. Oran 31
        // and Mostaganem 27 are therefore looked up as a = 26, b = 30.
        return b.a == std::min(c.a, c.b) - 1 && b.b == std::max(c.a, c.b) - 1;
    });
    EXPECT_EQ(trouvee, c.bordent);
}

// The false cases matter as much as the true ones: they fail if the edition lists a border between
// wilayas that do not touch.
INSTANTIATE_TEST_SUITE_P(Editions, BordureLivree,
                         testing::Values(CasBordure{"SaidaNaama48", Edition::Wilayas48, 20, 45, false},
                                         CasBordure{"DjelfaElOued48", Edition::Wilayas48, 17, 39, false},
                                         CasBordure{"TiaretMedea48", Edition::Wilayas48, 14, 26, false},
                                         CasBordure{"SidiBelAbbesElBayadh48", Edition::Wilayas48, 22, 32, true},
                                         CasBordure{"BiskraOuargla48", Edition::Wilayas48, 7, 30, true},
                                         CasBordure{"DjelfaTissemsilt48", Edition::Wilayas48, 17, 38, true},
                                         CasBordure{"OranMostaganem48", Edition::Wilayas48, 31, 27, true},
                                         CasBordure{"OranMostaganem58", Edition::Wilayas58, 31, 27, true},
                                         CasBordure{"OranMostaganem69", Edition::Wilayas69, 31, 27, true},
                                         CasBordure{"OranTlemcen48", Edition::Wilayas48, 31, 13, false},
                                         CasBordure{"ElBayadhTimimoun69", Edition::Wilayas69, 32, 49, true}),
                         [](const auto& info) { return std::string(info.param.nom); });

// placeScolaire() takes the wilaya's number, not its row, so the valid range is 1 to 69 and the
// values on either side must throw.
TEST(Editions, PlaceScolaireDeChaqueNumero) {
    EXPECT_THROW(placeScolaire(0), std::out_of_range);
    EXPECT_THROW(placeScolaire(70), std::out_of_range);
    EXPECT_EQ(placeScolaire(1).milieu, Milieu::Sahara);          // Adrar
    EXPECT_EQ(placeScolaire(69).milieu, Milieu::HautsPlateaux);  // El Abiodh Sidi Cheikh
    // A wilaya created since 1984 lies where its mother does, but El Aricha (63, Tlemcen's).
    const std::vector<std::pair<int, int>> lignee{{49, 1},  {50, 1},  {51, 7},  {52, 8},  {53, 11}, {54, 11}, {55, 30},
                                                  {56, 33}, {57, 39}, {58, 47}, {59, 3},  {60, 5},  {61, 7},  {62, 12},
                                                  {64, 14}, {65, 17}, {66, 17}, {67, 26}, {68, 28}, {69, 32}};
    // The pairs cover 49 to 69 except 63. Both the milieu and the cap must match the mother's, so
    // changing a mother's place means changing her daughters' too.
    for (const auto& [fille, mere] : lignee) {
        EXPECT_EQ(placeScolaire(fille).milieu, placeScolaire(mere).milieu) << fille;
        EXPECT_EQ(placeScolaire(fille).cap, placeScolaire(mere).cap) << fille;
    }
    // The exception left out of the list: 63 is on the Hauts Plateaux while its mother, 13, is in
    // the Tell.
    EXPECT_EQ(placeScolaire(63).milieu, Milieu::HautsPlateaux);
    EXPECT_EQ(placeScolaire(13).milieu, Milieu::Tell);
}

}  // namespace
}  // namespace zarkane
