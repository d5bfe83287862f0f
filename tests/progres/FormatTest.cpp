// The kept progress as text: round trip, and every kind of unreadable text refused with its cause.
#include "progres/Format.h"

#include <gtest/gtest.h>

#include <string>

namespace zarkane {
namespace {

// The progress that kExemple spells out; a change to one needs the matching change to the other.
Progres exemple() {
    Progres p;
    Carnet& c = p.eleves[""].carnet(Edition::Wilayas48, Exercice::Situer);
    c.repondre(42, 17, false);
    c.repondre(42, 42, true);
    c.repondre(0, 0, true);
    c.record = 83'400;
    p.eleves["Amina Benali"].carnet(Edition::Wilayas69, Exercice::Numeros).repondre(68, 3, false);
    p.eleves["Yacine"];  // a named pupil with nothing yet is kept
    return p;
}

// "w 42 2 1 fj 17:1" reads: row 42, asked twice, right once, wrong then right, taken once for row
// 17. Rows are written in ascending order, so 0 precedes 42 though it was answered later. The
// closing number counts the lines before it, here 10.
constexpr const char* kExemple =
    "zarkane-progres 1\n"
    "eleve\n"
    "carnet 48 situer\n"
    "record 83400\n"
    "w 0 1 1 j\n"
    "w 42 2 1 fj 17:1\n"
    "eleve Amina Benali\n"
    "carnet 69 numeros\n"
    "w 68 1 0 f 3:1\n"
    "eleve Yacine\n"
    "fin 10\n";

TEST(FormatProgres, EcritLuEtRelu) {
    EXPECT_EQ(ecrireProgres(exemple()), kExemple);
    EXPECT_EQ(lireProgres(kExemple), exemple());
    // An empty text is an empty progress, not a truncated one, so a storage never written to opens
    // without an error.
    EXPECT_EQ(lireProgres(""), Progres{});
    EXPECT_EQ(lireProgres(ecrireProgres(Progres{})), Progres{});
}

struct CasIllisible {
    const char* nom;
    // A std::string and not a pointer, because one case contains null bytes and others are built
    // by joining.
    std::string texte;
    CauseIllisible cause;
};

class Illisible : public ::testing::TestWithParam<CasIllisible> {};

TEST_P(Illisible, RefuseAvecSaCause) {
    try {
        lireProgres(GetParam().texte);
        // Reached only if the text was accepted; an exception of another type is not caught here
        // and fails the test too.
        FAIL() << "lu";
    } catch (const ErreurProgres& e) {
        EXPECT_EQ(e.cause(), GetParam().cause) << e.what();
    }
}

// Three lines, so a case that adds one line must close with "fin 4" to be counted correctly.
const std::string kDebut = "zarkane-progres 1\neleve\ncarnet 48 situer\n";

// Removing 8 characters takes away "fin 10", its newline and the newline before it; removing 1
// leaves the closing line without its end. The cases with a damaged body have a correct line
// count, so they are refused for their content and not as truncated. In confusionsEnTrop, 2
// requests with 1 right leave one wrong answer, yet two confusions are claimed.
INSTANTIATE_TEST_SUITE_P(
    Progres, Illisible,
    ::testing::Values(
        CasIllisible{"coupeAuMilieu", std::string(kExemple).substr(0, 60), CauseIllisible::Tronque},
        CasIllisible{"coupeAvantLaFin", std::string(kExemple).substr(0, std::string(kExemple).size() - 8),
                     CauseIllisible::Tronque},
        CasIllisible{"sansDernierRetour", std::string(kExemple).substr(0, std::string(kExemple).size() - 1),
                     CauseIllisible::Tronque},
        CasIllisible{"finMalComptee", kDebut + "fin 2\n", CauseIllisible::Tronque},
        CasIllisible{"versionSuivante", "zarkane-progres 2\nquelque chose de neuf\nfin 2\n", CauseIllisible::Recent},
        CasIllisible{"autreFichier", "{\"progres\": []}\n", CauseIllisible::Etranger},
        CasIllisible{"octetsNuls", std::string("\0\0\0\x7f", 4), CauseIllisible::Etranger},
        CasIllisible{"versionIllisible", "zarkane-progres un\nfin 1\n", CauseIllisible::Etranger},
        CasIllisible{"editionInconnue", "zarkane-progres 1\neleve\ncarnet 50 situer\nfin 3\n",
                     CauseIllisible::Etranger},
        CasIllisible{"exerciceInconnu", "zarkane-progres 1\neleve\ncarnet 48 dessin\nfin 3\n",
                     CauseIllisible::Etranger},
        CasIllisible{"ligneHorsEdition", kDebut + "w 48 1 1 j\nfin 4\n", CauseIllisible::Etranger},
        CasIllisible{"derniereLigneEdition", kDebut + "w 47 1 1 j\nw 47 1 1 j\nfin 5\n", CauseIllisible::Etranger},
        CasIllisible{"plusDeJustesQueDeDemandes", kDebut + "w 3 1 2 j\nfin 4\n", CauseIllisible::Etranger},
        CasIllisible{"reponsesInconnues", kDebut + "w 3 1 1 x\nfin 4\n", CauseIllisible::Etranger},
        CasIllisible{"confusionsEnTrop", kDebut + "w 3 2 1 jf 4:2\nfin 4\n", CauseIllisible::Etranger},
        CasIllisible{"confusionAvecElleMeme", kDebut + "w 3 1 0 f 3:1\nfin 4\n", CauseIllisible::Etranger},
        CasIllisible{"wilayaSansCarnet", "zarkane-progres 1\neleve\nw 3 1 1 j\nfin 3\n", CauseIllisible::Etranger},
        CasIllisible{"nombreNegatif", kDebut + "w -1 1 1 j\nfin 4\n", CauseIllisible::Etranger},
        CasIllisible{"eleveEnDouble", "zarkane-progres 1\neleve A\neleve A\nfin 3\n", CauseIllisible::Etranger},
        CasIllisible{"motInconnu", kDebut + "bonus 3\nfin 4\n", CauseIllisible::Etranger}),
    [](const auto& info) { return std::string(info.param.nom); });

// Shows that row 47 is valid in the 48 edition, so derniereLigneEdition above is refused for
// repeating the row and not for its number.
TEST(FormatProgres, DerniereLigneDeLEditionLue) {
    const Progres p = lireProgres(kDebut + "w 47 1 1 j\nfin 4\n");
    EXPECT_EQ(p.eleves.at("").carnet(Edition::Wilayas48, Exercice::Situer)->wilayas.at(47).justes, 1);
}

struct CasNom {
    const char* donne;
    // The name as kept, or an empty string when it is refused.
    const char* garde;
};

class NomsEleves : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomsEleves, GardesTelsQuels) { EXPECT_EQ(nomEleveValide(GetParam().donne), GetParam().garde); }

// Outer spaces are removed and inner ones kept. A newline is refused, as it would split the
// "eleve" line of the text format. The two long names mark the limit: 40 characters are kept, 41
// are refused whole rather than cut.
INSTANTIATE_TEST_SUITE_P(Progres, NomsEleves,
                         ::testing::Values(CasNom{"Amina", "Amina"}, CasNom{"  Lina B. ", "Lina B."}, CasNom{"", ""},
                                           CasNom{"   ", ""}, CasNom{"a\nb", ""}, CasNom{"أمينة", "أمينة"},
                                           CasNom{"0123456789012345678901234567890123456789",
                                                  "0123456789012345678901234567890123456789"},
                                           CasNom{"01234567890123456789012345678901234567890", ""}));

}  // namespace
}  // namespace zarkane
