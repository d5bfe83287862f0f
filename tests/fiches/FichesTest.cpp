/*
 * Checks which names a sheet gets and what its content says, without laying out a page.
 * nomsDeLaFiche turns a series, a number of names and a table size into ranks counted from 0;
 * composerFiche takes a whole DemandeFiche and gives rows numbered from 1, so rank r is wilaya r +
 * 1. The tests go from the ranks alone, to the numbers shared with the page's scenarios, to
 * requests refused by exception, then to titles, foot, names and map numbers for the three kinds
 * of sheet.
 */
#include "fiches/Fiche.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

using namespace zarkane;

namespace {

// attendus is the length of the list, which can be less than noms: 20 names asked of a table of 12
// give 12.
struct CasNoms {
    std::int32_t serie, noms, n, attendus;
};

class NomsDeLaFiche : public ::testing::TestWithParam<CasNoms> {};

TEST_P(NomsDeLaFiche, DifferentsDansLaTableEtStables) {
    const CasNoms c = GetParam();
    const auto rangs = nomsDeLaFiche(c.serie, c.noms, c.n);
    ASSERT_EQ(static_cast<std::int32_t>(rangs.size()), c.attendus);
    // A set drops duplicates, so equal sizes mean distinct ranks. With the range check below, a
    // list of n ranks is then the whole table in some order.
    EXPECT_EQ(std::set<std::int32_t>(rangs.begin(), rangs.end()).size(), rangs.size());
    for (std::int32_t r : rangs) {
        EXPECT_GE(r, 0);
        EXPECT_LT(r, c.n);
    }
    EXPECT_EQ(rangs, nomsDeLaFiche(c.serie, c.noms, c.n));
    // Ten names are the exercise's series of that number; twenty begin with series 2s − 1.
    if (c.noms == 10) {
        EXPECT_EQ(rangs, ordreSerie(c.serie, c.n));
    }
    if (c.noms == 20) {
        // Sheet 1 starts with series 1, sheet 3 with series 5, sheet 999 with series 1997.
        // std::equal reads as many ranks as premiere holds, so rangs must not be the shorter.
        const auto premiere = ordreSerie(2 * c.serie - 1, c.n);
        EXPECT_TRUE(std::equal(premiere.begin(), premiere.end(), rangs.begin()));
    }
}

// Series 1 and 999 are the ends of the range composerFiche accepts; the last case has an empty
// table and must give an empty list.
INSTANTIATE_TEST_SUITE_P(Tables, NomsDeLaFiche,
                         ::testing::Values(CasNoms{1, 10, 48, 10}, CasNoms{999, 10, 69, 10}, CasNoms{1, 20, 48, 20},
                                           CasNoms{3, 20, 48, 20},  // series 5 wraps its cycle: one more series
                                           CasNoms{999, 20, 58, 20}, CasNoms{1, kTousLesNoms, 48, 48},
                                           CasNoms{7, kTousLesNoms, 69, 69}, CasNoms{2, 20, 12, 12},
                                           CasNoms{1, 10, 0, 0}));

// The same sheets as the page's test expects (tests/scenarios/fiches.json).
TEST(NomsDeLaFiche, CommeLaPage) {
    std::ifstream in(ZARKANE_SCENARIOS_FICHES);
    const auto scenarios = nlohmann::json::parse(in);
    // With no sheets the loop would check nothing and the test would pass.
    ASSERT_FALSE(scenarios.at("fiches").empty());
    for (const auto& f : scenarios.at("fiches")) {
        DemandeFiche d;
        // The scenario names its map by number of wilayas; with no match, d keeps its default
        // edition.
        for (Edition e : kEditions)
            if (donneesEdition(e).nombre == f.at("carte").get<int>()) d.edition = e;
        d.genre = GenreFiche::PlacerWilayas;
        d.noms = f.at("noms").get<int>();
        d.serie = f.at("serie").get<int>();
        std::vector<int> numeros;
        for (const LigneFiche& l : composerFiche(d).liste) numeros.push_back(l.numero);
        EXPECT_EQ(numeros, f.at("numeros").get<std::vector<int>>()) << f.dump();
    }
}

TEST(NomsDeLaFiche, DeuxSeriesDonnentDeuxListes) {
    EXPECT_NE(nomsDeLaFiche(1, 20, 58), nomsDeLaFiche(2, 20, 58));
    // Both lists hold all 69 ranks, so only their order can differ.
    EXPECT_NE(nomsDeLaFiche(1, kTousLesNoms, 69), nomsDeLaFiche(2, kTousLesNoms, 69));
}

struct CasRefus {
    const char* nom;
    DemandeFiche demande;
    const char* message;
};

class DemandeRefusee : public ::testing::TestWithParam<CasRefus> {};

TEST_P(DemandeRefusee, MessageClair) {
    try {
        composerFiche(GetParam().demande);
        FAIL() << "acceptée";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Each request breaks one rule only, so the message doesn't depend on the order of the checks.
// SerieMille shows that the series is checked even for a blank map, whose foot doesn't print it.
INSTANTIATE_TEST_SUITE_P(Limites, DemandeRefusee,
                         ::testing::Values(CasRefus{"LangueInconnue",
                                                    {Edition::Wilayas48, GenreFiche::PlacerWilayas, 10, 1, "de"},
                                                    "Langue inconnue : « de »."},
                                           CasRefus{"QuinzeNoms",
                                                    {Edition::Wilayas48, GenreFiche::PlacerWilayas, 15, 1, "fr"},
                                                    "Le nombre de noms doit être 10, 20 ou tous."},
                                           CasRefus{"SerieZero",
                                                    {Edition::Wilayas58, GenreFiche::Corrige, 10, 0, "fr"},
                                                    "Le numéro de série doit aller de 1 à 999."},
                                           CasRefus{"SerieMille",
                                                    {Edition::Wilayas69, GenreFiche::CarteMuette, 10, 1000, "ar"},
                                                    "Le numéro de série doit aller de 1 à 999."}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasContenu {
    const char* nom;
    DemandeFiche demande;
    std::size_t liste, numeros;
    bool droiteAGauche, credit;
};

class ContenuDeFiche : public ::testing::TestWithParam<CasContenu> {};

TEST_P(ContenuDeFiche, CeQueDitLaFiche) {
    const CasContenu c = GetParam();
    const ContenuFiche f = composerFiche(c.demande);
    const DonneesEdition& e = donneesEdition(c.demande.edition);
    EXPECT_EQ(f.liste.size(), c.liste);
    EXPECT_EQ(f.numerosSurCarte.size(), c.numeros);
    EXPECT_EQ(f.sens == Sens::DroiteAGauche, c.droiteAGauche);
    EXPECT_EQ(f.pied.find("OpenStreetMap") != std::string::npos, c.credit);
    EXPECT_NE(f.titre.find(std::string(texte(e.titre, *langueDeCode(c.demande.langue)))), std::string::npos);
    EXPECT_EQ(f.corrige, c.demande.genre == GenreFiche::Corrige);
    // The key alone has no nomClasse.
    EXPECT_EQ(f.nomClasse.empty(), c.demande.genre == GenreFiche::Corrige);
    // On an Arabic sheet each value is isolated from the words around it (FSI … PDI).
    const std::string serie = std::to_string(c.demande.serie);
    // In French the search is for a space and the digits, so for series 1 a blank map's foot may
    // hold no " 1" at all, not even at the start of a longer number.
    EXPECT_EQ(f.pied.find(c.droiteAGauche ? "\u2068" + serie + "\u2069" : " " + serie) != std::string::npos,
              c.demande.genre != GenreFiche::CarteMuette);
    const std::string edition(texte(e.titre, *langueDeCode(c.demande.langue)));
    for (const std::string* t : {&f.titre, &f.pied})
        EXPECT_EQ(t->find("\u2068" + edition + "\u2069") != std::string::npos, c.droiteAGauche) << *t;
    for (const LigneFiche& l : f.liste) {
        // Back from number to row: wilaya 48 is row 47. A number out of range makes at() throw,
        // which fails the test.
        const auto r = static_cast<std::size_t>(l.numero - 1);
        EXPECT_EQ(l.francais, e.colonnes.ListBox9.at(r));
        EXPECT_EQ(l.arabe, e.nomsArabes.at(r));
        EXPECT_EQ(l.nom, c.droiteAGauche ? l.arabe : l.francais);
    }
    if (c.demande.genre == GenreFiche::PlacerWilayas) {
        // The list in the series' order: the same as the key's rows, which read by number.
        const auto rangs = nomsDeLaFiche(c.demande.serie, c.demande.noms, e.nombre);
        for (std::size_t i = 0; i < rangs.size(); ++i) EXPECT_EQ(f.liste[i].numero, rangs[i] + 1);
        DemandeFiche cle = c.demande;
        cle.genre = GenreFiche::Corrige;
        const ContenuFiche k = composerFiche(cle);
        std::vector<std::int32_t> a, b;
        for (const auto& l : f.liste) a.push_back(l.numero);
        for (const auto& l : k.liste) b.push_back(l.numero);
        std::sort(a.begin(), a.end());
        // Only a was sorted, so equality also proves that the key's rows come in ascending order.
        EXPECT_EQ(a, b);
    }
}

// A blank map ignores the 20 names asked and numbers all 69 wilayas; a sheet to place has names
// but no numbers on the map; a key has as many of both, 10 and 10 or 48 and 48.
INSTANTIATE_TEST_SUITE_P(
    Fiches, ContenuDeFiche,
    ::testing::Values(
        CasContenu{"Muette48", {Edition::Wilayas48, GenreFiche::CarteMuette, 10, 1, "fr"}, 0, 48, false, true},
        CasContenu{"Muette69Arabe", {Edition::Wilayas69, GenreFiche::CarteMuette, 20, 4, "ar"}, 0, 69, true, true},
        CasContenu{"Placer58Vingt", {Edition::Wilayas58, GenreFiche::PlacerWilayas, 20, 3, "fr"}, 20, 0, false, true},
        CasContenu{"Placer48TousArabe",
                   {Edition::Wilayas48, GenreFiche::PlacerWilayas, kTousLesNoms, 2, "ar"},
                   48,
                   0,
                   true,
                   true},
        CasContenu{"Corrige69Dix", {Edition::Wilayas69, GenreFiche::Corrige, 10, 5, "fr"}, 10, 10, false, true},
        CasContenu{"Corrige48TousArabe",
                   {Edition::Wilayas48, GenreFiche::Corrige, kTousLesNoms, 1, "ar"},
                   48,
                   48,
                   true,
                   true}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
