#include "quiz/Textes.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <string_view>

namespace zarkane {
namespace {

struct CasTexte {
    const char* nom;
    const std::string_view* texte;
    std::string_view attendu;
};

void PrintTo(const CasTexte& c, std::ostream* os) { *os << c.nom; }

class Textes : public ::testing::TestWithParam<CasTexte> {};

// Byte for byte: UTF-8 accents, and the trailing space where there is one.
TEST_P(Textes, SeLisentALaLettre) { EXPECT_EQ(*GetParam().texte, GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(
    Programme, Textes,
    ::testing::Values(CasTexte{"ModeApprentissage", &kTexteModeApprentissage, "Mode apprentissage"},
                      CasTexte{"ModeInterrogation", &kTexteModeInterrogation, "Mode interrogation"},
                      CasTexte{"BonneReponse", &kTexteBonneReponse, "Bonne r\xC3\xA9ponse "},
                      CasTexte{"ReponseFausse", &kTexteReponseFausse, "r\xC3\xA9ponse fausse"},
                      CasTexte{"Introduction", &kTexteIntroduction,
                               "Trouvez dans la liste le nom du wilayas dont la surface va se colorier en "
                               "rouge sur la carte "},
                      CasTexte{"Continuer", &kTexteContinuer, "Voulez vous continuer "},
                      CasTexte{"Blanc", &kTexteBlanc, " "}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace zarkane
