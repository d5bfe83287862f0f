#include "textes/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace zarkane {
namespace {

// The window's own texts, exactly as they stand (spaces and case included).
struct CasTexte {
    T id;
    const char* francais;
};

class TextesDuProgramme : public ::testing::TestWithParam<CasTexte> {};

TEST_P(TextesDuProgramme, FrancaisExact) { EXPECT_EQ(texteFrancais(GetParam().id), GetParam().francais); }

INSTANTIATE_TEST_SUITE_P(
    Catalogue, TextesDuProgramme,
    ::testing::Values(CasTexte{T::TitreFenetre, "Zarkane 6.01 L'algérie"}, CasTexte{T::BonneReponse, "Bonne réponse "},
                      CasTexte{T::ReponseFausse, "réponse fausse"},
                      CasTexte{T::Introduction, "Trouvez dans la liste le nom du wilayas dont la surface va se "
                                                "colorier en rouge sur la carte "},
                      CasTexte{T::Continuer, "Voulez vous continuer "}, CasTexte{T::Blanc, " "},
                      CasTexte{T::BulleCarte, "Clicker sur le wilayas"}, CasTexte{T::MenuFichier, "fichier"},
                      CasTexte{T::MenuInterrogation, "interrogation"}, CasTexte{T::MenuAPropos, "A &propos de.."},
                      CasTexte{T::AProposTitre, "A propos de ce programme"},
                      CasTexte{T::EnTeteWilayas, "Wilayas (département)"}));

TEST(Catalogue, ChaqueIdUnTexteEtUnNomUnique) {
    std::set<std::string_view> noms;
    for (std::size_t i = 0; i < kNombreTextes; ++i) {
        const T id = static_cast<T>(i);
        EXPECT_FALSE(texteFrancais(id).empty()) << nomId(id);
        EXPECT_TRUE(noms.insert(nomId(id)).second) << nomId(id);
        EXPECT_EQ(idDeNom(nomId(id)), id);
    }
    EXPECT_FALSE(idDeNom("Inconnu").has_value());
}

TEST(Catalogue, FrancaisEnPremierDeGaucheADroite) {
    ASSERT_FALSE(langues().empty());
    EXPECT_EQ(langues()[0].code, "fr");
    EXPECT_EQ(langues()[0].nom, "Français");
    EXPECT_EQ(langues()[0].sens, Sens::GaucheADroite);
    EXPECT_EQ(langue().code, "fr");
    EXPECT_FALSE(choisirLangue("xx"));
    EXPECT_EQ(langue().code, "fr");
}

struct CasRemplir {
    const char* modele;
    std::vector<std::string> valeurs;
    const char* attendu;
};

class Remplir : public ::testing::TestWithParam<CasRemplir> {};

TEST_P(Remplir, PlaceLesValeurs) {
    const auto& c = GetParam();
    std::string r;
    switch (c.valeurs.size()) {
    case 0: r = remplir(c.modele, {}); break;
    case 1: r = remplir(c.modele, {c.valeurs[0]}); break;
    default: r = remplir(c.modele, {c.valeurs[0], c.valeurs[1]}); break;
    }
    EXPECT_EQ(r, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, Remplir,
    ::testing::Values(CasRemplir{"Où est {1} ?", {"Oran"}, "Où est Oran ?"},
                      CasRemplir{"{2} puis {1}", {"a", "b"}, "b puis a"},       // a translation reorders
                      CasRemplir{"{1}{1}", {"x"}, "xx"},                         // twice
                      CasRemplir{"{3} {0} {} {a} {1", {"x", "y"}, "{3} {0} {} {a} {1"},  // not places: as they stand
                      CasRemplir{"{1}", {"{2}", "z"}, "{2}"}));                  // a value is not read again

TEST(Catalogue, PlurielFrancais) {
    EXPECT_EQ(formaterPluriel(T::Bilan, 0, {"3", "0", "10"}), "Série 3 : 0 bonne réponse sur 10.");
    EXPECT_EQ(formaterPluriel(T::Bilan, 1, {"3", "1", "10"}), "Série 3 : 1 bonne réponse sur 10.");
    EXPECT_EQ(formaterPluriel(T::Bilan, 2, {"3", "2", "10"}), "Série 3 : 2 bonnes réponses sur 10.");
    EXPECT_EQ(formaterPluriel(T::PlaceVoisines, 1, {"1"}), "1 voisine");
    EXPECT_EQ(formaterPluriel(T::PlaceVoisines, 4, {"4"}), "4 voisines");
}

}  // namespace
}  // namespace zarkane
