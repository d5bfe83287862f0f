/*
 * Holds the catalogue's French texts to their exact bytes: each case pairs a T value with the text
 * that texteFrancais must return for it. The case's nom serves the test's name and the failure
 * messages, not the comparison.
 */
#include "textes/Catalogue.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <string_view>

namespace zarkane {
namespace {

struct CasTexte {
    const char* nom;
    T texte;
    std::string_view attendu;
};

void PrintTo(const CasTexte& c, std::ostream* os) { *os << c.nom; }

class Textes : public ::testing::TestWithParam<CasTexte> {};

// Byte for byte: UTF-8 accents, and the trailing space where there is one.
TEST_P(Textes, SeLisentALaLettre) { EXPECT_EQ(texteFrancais(GetParam().texte), GetParam().attendu); }

// A \x escape runs on through any hex digit after it: \xA9 ends here because the next letter is p.
// An accent followed by a digit or by a to f would need a split literal.
INSTANTIATE_TEST_SUITE_P(
    Programme, Textes,
    ::testing::Values(CasTexte{"ModeApprentissage", T::ModeApprentissage, "Mode apprentissage"},
                      CasTexte{"ModeInterrogation", T::ModeInterrogation, "Mode interrogation"},
                      CasTexte{"BonneReponse", T::BonneReponse, "Bonne r\xC3\xA9ponse "},
                      CasTexte{"ReponseFausse", T::ReponseFausse, "r\xC3\xA9ponse fausse"},
                      CasTexte{"Introduction", T::Introduction,
                               "Trouvez dans la liste le nom du wilayas dont la surface va se colorier en "
                               "rouge sur la carte "},
                      CasTexte{"Continuer", T::Continuer, "Voulez vous continuer "}, CasTexte{"Blanc", T::Blanc, " "}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zarkane
