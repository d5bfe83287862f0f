// How much a label too wide for its room is narrowed.
#include "quiz/Resserrement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zarkane {
namespace {

// The width of the text, the room it has, and the expected stretch in percent, from 50 to 100.
struct CasProportion {
    int largeur, place, etirement;
};

class EtirementPour : public ::testing::TestWithParam<CasProportion> {};

// The stretch is 100 × place / largeur rounded down, then kept between 50 and 100: 208 in 188
// gives 90.38, hence 90, and 201 in 100 gives 49.75, raised to 50.
TEST_P(EtirementPour, TientDansLaPlaceSansDescendreSous50) {
    const CasProportion& c = GetParam();
    EXPECT_EQ(etirementPour(c.largeur, c.place), c.etirement) << c.largeur << " dans " << c.place;
}

// A zero width stays at 100 even with no room, while a real width with zero or negative room gets
// 50. In the last case 100 × 999'999'999 does not fit in 32 bits, so the product needs a wider
// type.
INSTANTIATE_TEST_SUITE_P(Resserrement, EtirementPour,
                         ::testing::Values(CasProportion{100, 100, 100}, CasProportion{80, 100, 100},
                                           CasProportion{0, 0, 100}, CasProportion{101, 100, 99},
                                           CasProportion{208, 188, 90}, CasProportion{200, 100, 50},
                                           CasProportion{201, 100, 50}, CasProportion{300, 100, 50},
                                           CasProportion{100, 0, 50}, CasProportion{100, -5, 50},
                                           CasProportion{3, 2, 66}, CasProportion{1'000'000'000, 999'999'999, 99}));

// A face whose width at a stretch is `largeur` × stretch / 100 rounded up, plus `surplus`
// pixels at any stretch under 100 (hinting that does not follow the stretch); the stretches
// measured, in order.
struct CasMesure {
    const char* nom;
    int largeur, surplus, place;
    int etirement;
    std::vector<int> mesures;
};

void PrintTo(const CasMesure& c, std::ostream* os) { *os << c.nom; }

class EtirementMesure : public ::testing::TestWithParam<CasMesure> {};

// For 208 in 188 with a surplus of 2, stretch 100 measures 208, 90 measures 188 + 2 = 190 and 89
// measures 186 + 2 = 188, which fits. The list of measures also checks that no stretch is tried
// twice.
TEST_P(EtirementMesure, DescendJusquACeQueLeTexteTienne) {
    const CasMesure& c = GetParam();
    std::vector<int> mesures;
    const int e = etirementMesure(c.place, [&](int etirement) {
        mesures.push_back(etirement);
        return static_cast<int>(std::ceil(c.largeur * etirement / 100.0)) + (etirement < 100 ? c.surplus : 0);
    });
    EXPECT_EQ(e, c.etirement);
    EXPECT_EQ(mesures, c.mesures);
}

// 50 is returned without being measured, since nothing lower is allowed: 200 in 104 stops after 52
// and 51.
INSTANTIATE_TEST_SUITE_P(Resserrement, EtirementMesure,
                         ::testing::Values(CasMesure{"tient deja", 180, 0, 188, 100, {100}},
                                           CasMesure{"tient tout juste", 188, 0, 188, 100, {100}},
                                           CasMesure{"la proportion suffit", 208, 0, 188, 90, {100, 90}},
                                           CasMesure{"deux pas de plus", 208, 2, 188, 89, {100, 90, 89}},
                                           CasMesure{"jamais sous 50", 400, 0, 188, 50, {100}},
                                           CasMesure{"rien ne tient avant 50", 200, 3, 104, 50, {100, 52, 51}},
                                           CasMesure{"51 suffit", 200, 1, 103, 51, {100, 51}}));

}  // namespace
}  // namespace zarkane
