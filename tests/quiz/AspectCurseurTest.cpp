#include "quiz/AspectCurseur.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zarkane {
namespace {

// A labelling drawn as text: a digit is that table row, '.' no region.
struct Etiquettes {
    int largeur = 0, hauteur = 0;
    std::vector<std::int32_t> lignes;
};

Etiquettes etiquettes(const std::vector<std::string>& rangs) {
    Etiquettes e{static_cast<int>(rangs[0].size()), static_cast<int>(rangs.size()), {}};
    for (const std::string& r : rangs)
        for (char c : r) e.lignes.push_back(c == '.' ? -1 : c - '0');
    return e;
}

// The cursor's picture as text over its box: 'B' edge, 't' tint, '.' transparent.
std::vector<std::string> texte(const ImageCurseur& i) {
    std::vector<std::string> rangs;
    for (int y = 0; y < i.zone.hauteur; ++y) {
        std::string r;
        for (int x = 0; x < i.zone.largeur; ++x) {
            const std::uint8_t* p = i.rgba.data() + 4 * (static_cast<std::size_t>(y) * i.zone.largeur + x);
            r += std::equal(p, p + 4, kBordCurseur)     ? 'B'
                 : std::equal(p, p + 4, kTeinteCurseur) ? 't'
                 : p[3] == 0                            ? '.'
                                                        : '?';
        }
        rangs.push_back(r);
    }
    return rangs;
}

const std::vector<std::string> kCarte = {
    "..........",  //
    ".11111....",  //
    ".111112...",  //
    ".1111122..",  //
    ".11111222.",  //
    "..........",
};

struct CasCurseur {
    const char* nom;
    std::int32_t ligne;
    bool contourSeul;
    Zone zone;
    std::vector<std::string> attendu;
};

void PrintTo(const CasCurseur& c, std::ostream* os) { *os << c.nom; }

class Curseur : public ::testing::TestWithParam<CasCurseur> {};

// The edge is every pixel with one of its four neighbours outside the region; a diagonal one
// does not count.
TEST_P(Curseur, TeinteEtBordSurLaBoiteDeLaRegion) {
    const Etiquettes e = etiquettes(kCarte);
    const CasCurseur& c = GetParam();
    const ImageCurseur i = dessinerCurseur(e.lignes, e.largeur, e.hauteur, c.ligne, c.contourSeul);
    EXPECT_EQ(i.zone, c.zone);
    EXPECT_EQ(texte(i), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    AspectCurseur, Curseur,
    ::testing::Values(CasCurseur{"Teintee", 1, false, {1, 1, 5, 4}, {"BBBBB", "BtttB", "BtttB", "BBBBB"}},
                      CasCurseur{"ContourSeul", 1, true, {1, 1, 5, 4}, {"BBBBB", "B...B", "B...B", "BBBBB"}},
                      CasCurseur{"EnEscalier", 2, false, {6, 2, 3, 3}, {"B..", "BB.", "BBB"}},
                      CasCurseur{"SansRegion", 3, false, {}, {}}, CasCurseur{"AucuneLigne", -1, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(AspectCurseur, UneBoiteDonneeOuTrouveeEtDesEtiquettesTropCourtes) {
    const Etiquettes e = etiquettes(kCarte);
    const ImageCurseur donnee = dessinerCurseur(e.lignes, e.largeur, e.hauteur, 1, false, Zone{1, 1, 5, 4});
    EXPECT_EQ(texte(donnee), texte(dessinerCurseur(e.lignes, e.largeur, e.hauteur, 1, false)));
    // Labels that do not cover the picture: nothing, never a read out of them.
    EXPECT_TRUE(dessinerCurseur(std::span(e.lignes).first(10), e.largeur, e.hauteur, 1, false).zone.vide());
}

}  // namespace
}  // namespace zarkane
