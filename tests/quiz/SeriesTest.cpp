#include "quiz/Series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace zarkane {
namespace {

// Table sizes: the fixtures', the shipped 48, the later editions' 58 and 69, and the limits of
// one series (9, 10, 11 rows).
class OrdreSerie : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(OrdreSerie, DixLignesDifferentesDeLaTable) {
    const std::int32_t n = GetParam();
    for (std::int32_t k = kPremiereSerie; k <= kDerniereSerie; ++k) {
        const std::vector<std::int32_t> s = ordreSerie(k, n);
        ASSERT_EQ(static_cast<std::int32_t>(s.size()), std::min(n, kQuestionsParSerie)) << "series " << k;
        ASSERT_EQ(std::set<std::int32_t>(s.begin(), s.end()).size(), s.size()) << "series " << k;
        for (std::int32_t r : s) ASSERT_TRUE(r >= 0 && r < n) << "series " << k << " row " << r;
    }
}

TEST_P(OrdreSerie, MemeNumeroMemeSerie) {
    const std::int32_t n = GetParam();
    for (std::int32_t k : {1, 2, 3, 17, 500, 999}) EXPECT_EQ(ordreSerie(k, n), ordreSerie(k, n));
}

// The first ceil(n / 10) series ask every row, and so does each later cycle of as many series.
TEST_P(OrdreSerie, ChaqueLigneDansChaqueCycle) {
    const std::int32_t n = GetParam();
    const std::int32_t parCycle = (n + kQuestionsParSerie - 1) / kQuestionsParSerie;
    for (std::int32_t debut = kPremiereSerie; debut + parCycle - 1 <= kDerniereSerie; debut += parCycle) {
        std::set<std::int32_t> vues;
        for (std::int32_t k = debut; k < debut + parCycle; ++k)
            for (std::int32_t r : ordreSerie(k, n)) vues.insert(r);
        ASSERT_EQ(static_cast<std::int32_t>(vues.size()), n) << "series " << debut << " to " << debut + parCycle - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, OrdreSerie, ::testing::Values(4, 9, 10, 11, 19, 48, 58, 69),
                         [](const auto& info) { return std::to_string(info.param) + "Lignes"; });

// Where the orders can all differ, they do.
TEST(OrdreSerie, NumerosDifferentsOrdresDifferents) {
    for (std::int32_t n : {11, 48, 58, 69}) {
        std::set<std::vector<std::int32_t>> ordres;
        for (std::int32_t k = kPremiereSerie; k <= kDerniereSerie; ++k) ordres.insert(ordreSerie(k, n));
        EXPECT_EQ(ordres.size(), static_cast<std::size_t>(kDerniereSerie)) << n << " rows";
    }
}

// Pinned: a teacher's "série 3" must ask the same wilayas on every machine and in every version.
TEST(OrdreSerie, FixeSurToutesLesMachines) {
    EXPECT_EQ(ordreSerie(1, 48), (std::vector<std::int32_t>{44, 27, 5, 41, 20, 32, 46, 24, 37, 8}));
    EXPECT_EQ(ordreSerie(3, 48), (std::vector<std::int32_t>{3, 29, 25, 10, 28, 17, 39, 38, 19, 1}));
    EXPECT_EQ(ordreSerie(999, 48), (std::vector<std::int32_t>{23, 44, 39, 15, 46, 26, 14, 28, 31, 2}));
}

TEST(OrdreSerie, SansLignePasDeSerie) {
    EXPECT_TRUE(ordreSerie(1, 0).empty());
    EXPECT_TRUE(ordreSerie(1, -3).empty());
}

struct CasSuivante {
    std::int32_t numero, suivante;
};

class SerieSuivante : public ::testing::TestWithParam<CasSuivante> {};

TEST_P(SerieSuivante, CompteEtRepartApresLaDerniere) {
    EXPECT_EQ(serieSuivante(GetParam().numero), GetParam().suivante);
}

INSTANTIATE_TEST_SUITE_P(Numeros, SerieSuivante,
                         ::testing::Values(CasSuivante{1, 2}, CasSuivante{3, 4}, CasSuivante{998, 999},
                                           CasSuivante{999, 1}, CasSuivante{1000, 1}, CasSuivante{0, 1}));

}  // namespace
}  // namespace zarkane
