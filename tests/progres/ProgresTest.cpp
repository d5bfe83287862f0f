// The model of the kept progress: bands, confusions, counts, merge and the revision draw.
#include "progres/Format.h"
#include "progres/Progres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>

namespace zarkane {
namespace {

// A wilaya's answers written as text: 'j' right, any other letter the row given instead,
// 'a' row 0, 'b' row 1, … So "bjj" is a mistake (row 1 given), then two right answers.
Carnet repondre(std::int32_t demandee, std::string_view reponses, Carnet c = {}) {
    for (char r : reponses) c.repondre(demandee, r == 'j' ? demandee : r - 'a', r == 'j');
    return c;
}

struct CasBande {
    const char* nom;
    const char* reponses;
    Bande bande;
};

class Bandes : public ::testing::TestWithParam<CasBande> {};

TEST_P(Bandes, SuivantLesTroisDernieresReponses) {
    const Carnet c = repondre(5, GetParam().reponses);
    EXPECT_EQ(c.bande(5), GetParam().bande);
    EXPECT_EQ(c.bande(6), Bande::PasDemandee);
}

INSTANTIATE_TEST_SUITE_P(
    Progres, Bandes,
    ::testing::Values(CasBande{"jamais", "", Bande::PasDemandee}, CasBande{"uneJuste", "j", Bande::EnCours},
                      CasBande{"deuxJustes", "jj", Bande::EnCours}, CasBande{"troisJustes", "jjj", Bande::Connue},
                      CasBande{"uneFausse", "b", Bande::AReviser}, CasBande{"fausseJuste", "bj", Bande::AReviser},
                      CasBande{"fausseDeuxJustes", "bjj", Bande::AReviser},
                      CasBande{"fausseTroisJustes", "bjjj", Bande::Connue},
                      CasBande{"connueDerniereFausse", "jjjjb", Bande::AReviser},
                      CasBande{"fausseAuTroisiemeRang", "jbjj", Bande::AReviser},
                      CasBande{"connueApresRechute", "jjjbjjj", Bande::Connue}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Progres, ChiffresEtDernieresReponsesGardees) {
    const Carnet c = repondre(3, "jbcjjjjjj");
    const SuiviWilaya& s = c.wilayas.at(3);
    EXPECT_EQ(s.demandes, 9);
    EXPECT_EQ(s.justes, 7);
    EXPECT_EQ(s.dernieres, "ffjjjjjj");  // the last 8, oldest first
    EXPECT_EQ(s.donnees, (std::map<std::int32_t, std::int32_t>{{1, 1}, {2, 1}}));
    EXPECT_EQ(s.serieJuste(), 6);
}

TEST(Progres, ConfusionsDansLesDeuxSensEtClassees) {
    Carnet c = repondre(0, "bbj");  // 0 taken for 1, twice
    c = repondre(1, "ad", c);       // 1 for 0, 1 for 3
    c = repondre(2, "d", c);        // 2 for 3
    c = repondre(4, "cc", c);       // 4 for 2, twice
    const std::vector<Confusion> attendu{{0, 1, 3}, {2, 4, 2}, {1, 3, 1}, {2, 3, 1}};
    EXPECT_EQ(confusions(c, 10), attendu);
    EXPECT_EQ(confusions(c, 2), std::vector<Confusion>(attendu.begin(), attendu.begin() + 2));
    EXPECT_TRUE(confusions(Carnet{}, 5).empty());
}

TEST(Progres, ComptesSurLesLignesDeLEdition) {
    Carnet c = repondre(0, "jjj");
    c = repondre(1, "a", c);
    c = repondre(2, "jj", c);
    c = repondre(60, "j", c);  // a row the edition does not have is not counted
    EXPECT_EQ(comptes(c, 48), (Comptes{6, 5, 45, 1, 1, 1}));
}

TEST(Progres, FusionAjouteLesReponsesDesDeuxCopies) {
    Carnet base = repondre(7, "jjjjjj");
    base.record = 50'000;
    Carnet ajout = repondre(7, "bbj");
    ajout = repondre(9, "j", ajout);
    ajout.record = 60'000;
    fusionner(base, ajout);
    EXPECT_EQ(base.wilayas.at(7).demandes, 9);
    EXPECT_EQ(base.wilayas.at(7).justes, 7);
    EXPECT_EQ(base.wilayas.at(7).dernieres, "jjjjjffj");
    EXPECT_EQ(base.wilayas.at(7).donnees.at(1), 2);
    EXPECT_EQ(base.wilayas.at(9).demandes, 1);
    EXPECT_EQ(base.record, 50'000);  // the better one
    Carnet vide;
    fusionner(vide, base);
    EXPECT_EQ(vide, base);
}

// ---- the revision draw

struct CasRevision {
    const char* nom;
    std::int32_t aReviser;  // rows 0 .. aReviser-1 answered wrong once
    std::int32_t connues;   // the next rows answered right
    std::int32_t n;
    std::size_t taille;
    std::size_t auMoinsAReviser;
};

class Revision : public ::testing::TestWithParam<CasRevision> {};

TEST_P(Revision, MajoriteAReviserSansDoublon) {
    const CasRevision& k = GetParam();
    Carnet c;
    for (std::int32_t r = 0; r < k.aReviser; ++r) c = repondre(r, "b", c);
    for (std::int32_t r = k.aReviser; r < k.aReviser + k.connues; ++r) c = repondre(r, "j", c);
    const std::vector<std::int32_t> serie = serieRevision(c, k.n);
    ASSERT_EQ(serie.size(), k.taille);
    EXPECT_EQ(std::set<std::int32_t>(serie.begin(), serie.end()).size(), serie.size());
    EXPECT_TRUE(std::all_of(serie.begin(), serie.end(), [&](std::int32_t r) { return r >= 0 && r < k.n; }));
    const auto nAReviser = std::count_if(serie.begin(), serie.end(), [&](std::int32_t r) { return r < k.aReviser; });
    EXPECT_GE(static_cast<std::size_t>(nAReviser), k.auMoinsAReviser);
    EXPECT_EQ(serieRevision(c, k.n), serie);  // the same progress, the same series
}

INSTANTIATE_TEST_SUITE_P(
    Progres, Revision,
    ::testing::Values(CasRevision{"rienDemande", 0, 0, 48, 10, 0}, CasRevision{"sixAReviser", 6, 30, 48, 10, 6},
                      CasRevision{"septAReviser", 7, 30, 48, 10, 7}, CasRevision{"vingtAReviser", 20, 20, 48, 10, 7},
                      CasRevision{"toutAReviser", 58, 0, 58, 10, 10}, CasRevision{"petiteTable", 3, 2, 6, 6, 3},
                      CasRevision{"tableVide", 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// Two wilayas alike but for their last answers: the one answered right several times in a row
// comes back less often, over many progresses (each a different draw).
TEST(Progres, UneWilayaJusteDePuisLongtempsRevientMoinsSouvent) {
    struct Cas {
        const char* a;
        const char* b;
    };
    for (const Cas& k : {Cas{"bj", "bjjj"}, Cas{"j", "jjjjjj"}, Cas{"", "jjj"}}) {
        int a = 0, b = 0;
        for (int variante = 0; variante < 300; ++variante) {
            Carnet c;
            for (std::int32_t r = 2; r < 9; ++r) c = repondre(r, "b", c);  // seven to revise
            c = repondre(20, std::string(static_cast<std::size_t>(variante % 7 + 1), 'j'), c);
            c = repondre(21, std::string(static_cast<std::size_t>(variante / 7 + 1), 'j'), c);
            c = repondre(0, k.a, c);
            c = repondre(1, k.b, c);
            const auto serie = serieRevision(c, 48);
            a += std::count(serie.begin(), serie.end(), 0);
            b += std::count(serie.begin(), serie.end(), 1);
        }
        SCOPED_TRACE(std::string(k.a) + " / " + k.b);
        EXPECT_GT(a, 2 * b);
    }
}

// Counts at their limit: an answer or a merge never makes them overflow, they stay
// consistent, and the file written from them reads back (a file it would not read is set aside
// whole at the next start).
TEST(Progres, ComptesAuMaximumSansDebordement) {
    constexpr std::int32_t kMax = INT32_MAX;
    auto plein = [](std::int32_t demandes, std::int32_t justes, std::int32_t confusions) {
        Progres p;
        SuiviWilaya& s = p.eleves[""].carnet(Edition::Wilayas48, Exercice::Situer).wilayas[5];
        s.demandes = demandes;
        s.justes = justes;
        s.dernieres = "jjf";
        if (confusions > 0) s.donnees[6] = confusions;
        return p;
    };
    struct Cas {
        const char* nom;
        Progres base, ajout;
    };
    const Cas cas[] = {
        {"deux au maximum", plein(kMax, kMax - 10, 10), plein(kMax, kMax - 10, 10)},
        {"un de trop", plein(kMax, 0, kMax), plein(1, 0, 1)},
        {"justes au maximum", plein(kMax, kMax, 0), plein(kMax, kMax, 0)},
        {"juste sous le maximum", plein(kMax - 1, 5, 3), plein(1, 1, 0)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Progres p = c.base;
        fusionner(p, c.ajout);
        const SuiviWilaya& s = p.eleves[""].carnet(Edition::Wilayas48, Exercice::Situer).wilayas.at(5);
        EXPECT_GE(s.demandes,
                  c.base.eleves.at("").carnet(Edition::Wilayas48, Exercice::Situer)->wilayas.at(5).demandes);
        EXPECT_LE(s.justes, s.demandes);
        EXPECT_EQ(s.dernieres, "jjfjjf");
        EXPECT_NO_THROW(EXPECT_EQ(lireProgres(ecrireProgres(p)), p));
    }
    // Answering past the limit: the counts stay, the last answers follow.
    Progres p = plein(kMax, kMax - 1, 1);
    Carnet& carnet = p.eleves[""].carnet(Edition::Wilayas48, Exercice::Situer);
    carnet.repondre(5, 6, false);
    carnet.repondre(5, 5, true);
    EXPECT_EQ(carnet.wilayas.at(5).demandes, kMax);
    EXPECT_EQ(carnet.wilayas.at(5).justes, kMax - 1);
    EXPECT_EQ(carnet.wilayas.at(5).donnees.at(6), 1);
    EXPECT_EQ(carnet.wilayas.at(5).dernieres, "jjffj");
    EXPECT_NO_THROW(EXPECT_EQ(lireProgres(ecrireProgres(p)), p));
}

}  // namespace
}  // namespace zarkane
