/*
 * Pins the sequence of random draws, so that a given starting state keeps giving the same rows.
 * The tests build their own Generateur, except that the last two also look at the one the program
 * shares, first as it stood during static initialisation, then through Tirage.
 */
#include "quiz/Tirage.h"

#include "atlas/TableWilayas.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace zarkane {
namespace {

// Read during static initialisation, before main() and before any test has drawn.
const std::uint64_t kEtatAuChargement = generateurProgramme().etat();

// Bits 32 to 62 of the state: the shift keeps the upper half, the mask drops its top bit.
// 0xD40DB565 becomes 0x540DB565, or 1,410,184,549; modulo 48 that is 37, the first row expected
// below.
std::uint32_t valeurBrute(const Generateur& g) { return static_cast<std::uint32_t>(g.etat() >> 32) & 0x7FFF'FFFFu; }

// Numbers and names are checked apart: a reordered table breaks the names alone, another row count
// changes the draws too.
TEST(Tirage, LesDixPremiersTiragesDemandentLesWilayasConnues) {
    Generateur g;
    const std::vector<std::string> attendus{"Tissemsilt",  "Tlemcen",         "Mostaganem", "Souk - Ahras",
                                            "Constantine", "Oum El-Bouaghi",  "Naâma",      "Oran",
                                            "Biskra",      "Ain - Temouchent"};
    const TableWilayas table;
    std::vector<std::int32_t> tirages;
    std::vector<std::string> noms;
    for (int i = 0; i < 10; ++i) {
        tirages.push_back(g.tirer(table.nombre()));
        noms.push_back(table.nom(tirages.back()));
    }
    EXPECT_EQ(tirages, (std::vector<std::int32_t>{37, 12, 26, 40, 24, 3, 44, 30, 6, 45}));
    EXPECT_EQ(noms, attendus);
}

// The first state has its top bit set: forgetting to clear it gives a different value.
TEST(Tirage, ValeursBrutesDesDeuxPremiersTirages) {
    Generateur g;
    EXPECT_EQ(g.etat(), 22'695'478u);
    g.tirer(48);
    EXPECT_EQ(g.etat(), 0xD40D'B565'CB86'A52Full);
    EXPECT_EQ(valeurBrute(g), 1'410'184'549u);
    g.tirer(48);
    EXPECT_EQ(g.etat(), 0x2816'D39C'2934'84BCull);
    EXPECT_EQ(valeurBrute(g), 672'584'604u);
}

// With n = 2^31 − 1 every raw value below n comes back unchanged.
TEST(Tirage, LePlusGrandCompteRendLaValeurBrute) {
    Generateur g;
    EXPECT_EQ(g.tirer(INT32_MAX), 1'410'184'549);
    EXPECT_EQ(g.tirer(INT32_MAX), 672'584'604);
}

// The second generator starts after the first has drawn 500 times, so a state shared between
// instances would give a different run.
TEST(Tirage, UnNouveauGenerateurRecommenceLaMemeSuite) {
    Generateur premier;
    std::vector<std::int32_t> run1;
    for (int i = 0; i < 500; ++i) run1.push_back(premier.tirer(48));

    Generateur second;
    std::vector<std::int32_t> run2;
    for (int i = 0; i < 500; ++i) run2.push_back(second.tirer(48));

    EXPECT_EQ(run1, run2);
    EXPECT_EQ(premier.etat(), second.etat());
}

struct CasSansTirage {
    const char* nom;
    std::int32_t n;
};

void PrintTo(const CasSansTirage& c, std::ostream* os) { *os << c.nom; }

class TirageSansCompte : public ::testing::TestWithParam<CasSansTirage> {};

// One draw comes first, so that the state compared is no longer the starting one and a silent
// reset would show. 12 is the second number of the sequence 37, 12, 26.
TEST_P(TirageSansCompte, RendZeroEtLaisseLEtatIntact) {
    Generateur g;
    g.tirer(48);
    const std::uint64_t avant = g.etat();
    EXPECT_EQ(g.tirer(GetParam().n), 0);
    EXPECT_EQ(g.etat(), avant);
    // The sequence goes on as if nothing had been asked.
    EXPECT_EQ(g.tirer(48), 12);
}

INSTANTIATE_TEST_SUITE_P(Limites, TirageSansCompte,
                         ::testing::Values(CasSansTirage{"Zero", 0}, CasSansTirage{"MoinsUn", -1},
                                           CasSansTirage{"Int32Minimum", INT32_MIN}),
                         [](const auto& info) { return std::string(info.param.nom); });

// n = 1 is the first count that draws: the answer is always 0 but the state moves on.
TEST(Tirage, UnCompteDeUnAvanceQuandMeme) {
    Generateur g;
    EXPECT_EQ(g.tirer(1), 0);
    EXPECT_EQ(g.tirer(48), 12);
}

TEST(Tirage, LeGenerateurDuProgrammeEstASonEtatInitialAvantMain) {
    EXPECT_EQ(kEtatAuChargement, Generateur::kEtatDepart);
    EXPECT_EQ(kEtatAuChargement, Generateur().etat());
}

TEST(Tirage, TirageTireDuGenerateurDuProgramme) {
    // A copy by value, not a fixed list: other tests of the same run may already have moved the
    // shared generator, and the copy predicts its draws from wherever it stands.
    Generateur copie = generateurProgramme();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tirage(48), copie.tirer(48));
    EXPECT_EQ(generateurProgramme().etat(), copie.etat());

    const std::uint64_t avant = generateurProgramme().etat();
    EXPECT_EQ(Tirage(0), 0);
    EXPECT_EQ(generateurProgramme().etat(), avant);
}

}  // namespace
}  // namespace zarkane
