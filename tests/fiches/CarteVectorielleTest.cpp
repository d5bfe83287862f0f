/*
 * Reads SVG maps into a CarteVectorielle and checks the result, first on the two-wilaya string
 * kPetite, then on the map file of each edition in kEditions. kPetite is read as it stands, then
 * with one piece of text swapped per case, which must make lireCarteVectorielle throw an exact
 * message. The edition maps go through lire and the parser, and dedans then tests where the
 * numbers fall.
 */
#include "fiches/CarteVectorielle.h"

#include "atlas/Editions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace zarkane;

namespace {

// A file that can't be opened gives an empty string, not an error, hence the check for emptiness
// before parsing in CarteLivree.
std::string lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Even-odd, over every loop of the wilaya.
bool dedans(const TraceWilaya& w, PointCarte p) {
    // Flips at each edge met going right from p. For (5, 5) in kPetite's square, the edge at x =
    // 10 flips d and the one at x = 0 doesn't, so the point is inside. The y test skips horizontal
    // edges, which would divide by zero.
    bool d = false;
    for (const auto& b : w.boucles)
        for (std::size_t i = 0, j = b.size() - 1; i < b.size(); j = i++)
            if ((b[i].y > p.y) != (b[j].y > p.y) &&
                p.x < b[j].x + (p.y - b[j].y) * (b[i].x - b[j].x) / (b[i].y - b[j].y))
                d = !d;
    return d;
}

// Two wilayas: a square and a triangle, the second numbered beside it with a leader.
const char* const kPetite =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 10\">\n"
    "<g id=\"contours\"><path id=\"w1\" d=\"M0 0L10 0 10 10 0 10Z\"/>\n"
    "<path id=\"w2\" d=\"M10 0L20 0 10 10ZM12.5 1L13 1 13 1.5Z\"/></g>\n"
    "<g id=\"numeros\" font-size=\"6\"><g id=\"n1\"><text x=\"5\" y=\"5\">1</text></g>\n"
    "<g id=\"n2\"><circle cx=\"13\" cy=\"3\" r=\"1\"/><line/><text x=\"18\" y=\"8\">2</text></g></g></svg>\n";

TEST(CarteVectorielle, LitLaPetiteCarte) {
    const CarteVectorielle c = lireCarteVectorielle(kPetite);
    EXPECT_EQ(c.largeur, 20);
    EXPECT_EQ(c.hauteur, 10);
    EXPECT_EQ(c.tailleNumero, 6);
    ASSERT_EQ(c.wilayas.size(), 2u);
    ASSERT_EQ(c.wilayas[0].boucles.size(), 1u);
    // Four corners: Z closes the loop without adding the first point again, and the pairs after L
    // go on as further lines.
    EXPECT_EQ(c.wilayas[0].boucles[0].size(), 4u);
    EXPECT_EQ(c.wilayas[1].boucles.size(), 2u);
    EXPECT_EQ(c.wilayas[1].boucles[1][0].x, 12.5);
    EXPECT_FALSE(c.numeros[0].renvoi);
    // n2 has a circle and a leader: point is the circle's centre (13, 3), etiquette the text's
    // place (18, 8).
    EXPECT_TRUE(c.numeros[1].renvoi);
    EXPECT_EQ(c.numeros[1].point.x, 13);
    EXPECT_EQ(c.numeros[1].etiquette.y, 8);
}

struct CasIllisible {
    const char* nom;
    std::string avant, apres;  // replaced in kPetite
    const char* pourquoi;
};

class CarteIllisible : public ::testing::TestWithParam<CasIllisible> {};

TEST_P(CarteIllisible, RefuseeAvecSaRaison) {
    std::string svg = kPetite;
    const auto& c = GetParam();
    // avant must occur in kPetite: otherwise find gives npos and replace throws std::out_of_range,
    // which the catch below doesn't take. Only the first occurrence changes.
    svg.replace(svg.find(c.avant), c.avant.size(), c.apres);
    try {
        lireCarteVectorielle(svg);
        FAIL() << "acceptée";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Carte vectorielle illisible : ") + c.pourquoi + ".");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, CarteIllisible,
    ::testing::Values(CasIllisible{"SansCadre", " viewBox=\"0 0 20 10\"", "", "cadre (viewBox) absent"},
                      CasIllisible{"HorsOrdre", "id=\"w2\"", "id=\"w3\"", "chemins des wilayas hors d'ordre"},
                      CasIllisible{"CommandeInconnue", "M10 0L20", "M10 0C20", "commande de chemin « C »"},
                      CasIllisible{"NumeroManquant", "<g id=\"n2\">", "<g id=\"x2\">", "une wilaya n'a pas de numéro"},
                      CasIllisible{"NumeroRepete", "<g id=\"n2\">", "<g id=\"n1\">",
                                   "numéro de wilaya inconnu ou répété"},
                      CasIllisible{"ValeurFausse", "x=\"18\"", "x=\"1a\"", "valeur x « 1a »"}),
    [](const auto& info) { return std::string(info.param.nom); });

class CarteLivree : public ::testing::TestWithParam<Edition> {};

// Every shipped map: one closed outline per row, each number's point inside its own wilaya,
// a number without leader inside it too, and every number in the frame.
TEST_P(CarteLivree, ChaqueWilayaEtSonNumero) {
    const DonneesEdition& e = donneesEdition(GetParam());
    std::string nom(e.carte);
    nom.replace(nom.rfind(".bmp"), 4, ".svg");
    const std::string svg = lire(std::string(ZARKANE_MAP_DIR) + "/" + nom);
    ASSERT_FALSE(svg.empty()) << nom;
    const CarteVectorielle c = lireCarteVectorielle(svg);
    EXPECT_EQ(c.largeur, kLargeurCarte);
    EXPECT_EQ(c.hauteur, kHauteurCarte);
    // Fatal, since r indexes ListBox9 and numeros as well as wilayas below.
    ASSERT_EQ(static_cast<std::int32_t>(c.wilayas.size()), e.nombre);
    for (std::size_t r = 0; r < c.wilayas.size(); ++r) {
        SCOPED_TRACE(e.colonnes.ListBox9[r]);
        EXPECT_FALSE(c.wilayas[r].boucles.empty());
        EXPECT_TRUE(c.wilayas[r].ouverts.empty());
        const NumeroCarte& n = c.numeros[r];
        EXPECT_TRUE(dedans(c.wilayas[r], n.point));
        // Also demands the reverse: a number with a leader must stand outside its wilaya.
        EXPECT_EQ(dedans(c.wilayas[r], n.etiquette), !n.renvoi);
        EXPECT_GT(n.etiquette.x, 0);
        EXPECT_LT(n.etiquette.x, c.largeur);
        EXPECT_GT(n.etiquette.y, 0);
        EXPECT_LT(n.etiquette.y, c.hauteur);
    }
}

// nombre must differ between editions, as GoogleTest wants unique test names.
INSTANTIATE_TEST_SUITE_P(Editions, CarteLivree, ::testing::ValuesIn(kEditions), [](const auto& info) {
    return "Edition" + std::to_string(donneesEdition(info.param).nombre);
});

}  // namespace
