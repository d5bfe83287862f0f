// Keeping the progress through a storage: two copies at once, unreadable and unwritable storage.
#include "progres/Conservation.h"

#include "textes/Catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zarkane {
namespace {

// One storage shared by the copies of the program of a test.
class StockageMemoire : public Stockage {
public:
    // Each flag makes its operation throw before anything changes, so a refused call leaves the
    // text and the counter as they were.
    std::string lire() override {
        if (lectureImpossible) throw std::runtime_error("lecture refusée");
        return texte;
    }
    void ecrire(const std::string& t) override {
        if (ecritureImpossible) throw std::runtime_error("dossier en lecture seule");
        texte = t;
        ++ecritures;
    }
    // Moves the text to the list and leaves the storage empty. The returned name carries the count
    // after the move, so the first one is "progres-illisible-1".
    std::string mettreDeCote() override {
        if (miseDeCoteImpossible) throw std::runtime_error("renommage refusé");
        deCote.push_back(texte);
        texte.clear();
        return "progres-illisible-" + std::to_string(deCote.size());
    }

    std::string texte;
    std::vector<std::string> deCote;
    // Counts successful writes only, which lets a test prove that nothing was written.
    int ecritures = 0;
    bool lectureImpossible = false, ecritureImpossible = false, miseDeCoteImpossible = false;
};

constexpr Edition k48 = Edition::Wilayas48;
constexpr Exercice kSituer = Exercice::Situer;

// Reads the stored text afresh rather than the memory of a Conservation, so it shows what was
// really kept. A missing pupil, notebook or row gives a default SuiviWilaya, whose counts are 0;
// the empty name is the unnamed pupil.
SuiviWilaya suivi(StockageMemoire& s, std::int32_t ligne, const std::string& eleve = "") {
    const Progres p = lireProgres(s.texte);
    const auto e = p.eleves.find(eleve);
    if (e == p.eleves.end()) return {};
    const Carnet* c = e->second.carnet(k48, kSituer);
    return c && c->wilayas.count(ligne) ? c->wilayas.at(ligne) : SuiviWilaya{};
}

// An empty message means there is nothing to tell the user. The arguments of repondre() after the
// exercise are the row asked, the row answered and whether it was right.
TEST(Conservation, RienNEstEcritAvantUneReponse) {
    StockageMemoire s;
    Conservation c(s);
    EXPECT_EQ(c.ouvrir(), "");
    EXPECT_EQ(s.ecritures, 0);
    EXPECT_EQ(c.repondre(k48, kSituer, 4, 4, true), "");
    EXPECT_EQ(s.ecritures, 1);
    EXPECT_EQ(suivi(s, 4).justes, 1);
}

// Both copies open an empty storage, so b does not know of a's first answer when it writes. Row 4
// reaching 2 requests proves that an answer is added to the text as stored at that moment, not to
// what the copy read on opening. "jf" keeps the order of writing: a's right answer, then b's wrong
// one.
TEST(Conservation, DeuxCopiesOuvertesGardentLesReponsesDesDeux) {
    StockageMemoire s;
    Conservation a(s), b(s);
    a.ouvrir();
    b.ouvrir();
    a.repondre(k48, kSituer, 4, 4, true);
    b.repondre(k48, kSituer, 4, 9, false);
    a.repondre(k48, kSituer, 5, 5, true);
    b.repondre(k48, kSituer, 6, 6, true);
    EXPECT_EQ(suivi(s, 4).demandes, 2);
    EXPECT_EQ(suivi(s, 4).dernieres, "jf");
    EXPECT_EQ(suivi(s, 5).demandes, 1);
    EXPECT_EQ(suivi(s, 6).demandes, 1);
    // Each copy sees the other's answers once it has written.
    EXPECT_EQ(b.carnet(k48, kSituer).wilayas.at(5).demandes, 1);
}

// When b erases, a still has row 4 in memory. Its next write must start from the erased text, so
// row 4 stays at 0 while row 7 is counted.
TEST(Conservation, EffacerDansUneCopieNeRevientPasParLAutre) {
    StockageMemoire s;
    Conservation a(s), b(s);
    a.ouvrir();
    a.repondre(k48, kSituer, 4, 4, true);
    b.ouvrir();
    b.effacer();
    a.repondre(k48, kSituer, 7, 7, true);
    EXPECT_EQ(suivi(s, 4).demandes, 0);
    EXPECT_EQ(suivi(s, 7).demandes, 1);
}

// Removing a pupil's name: gone from the kept text with her answers, the others untouched,
// and not brought back by another copy that read her before.
TEST(Conservation, RetirerUnEleve) {
    StockageMemoire s;
    Conservation a(s), b(s);
    a.ouvrir();
    std::string message;
    // Adding a pupil also chooses her: the answer that follows goes under her name without a call
    // to choisirEleve().
    ASSERT_TRUE(a.ajouterEleve("Amina", message));
    a.repondre(k48, kSituer, 4, 4, true);
    ASSERT_TRUE(a.ajouterEleve("Yacine", message));
    a.repondre(k48, kSituer, 5, 5, true);
    b.ouvrir();
    b.choisirEleve("Yacine");
    EXPECT_FALSE(a.retirerEleve("", message));  // the unnamed pupil has no name to remove
    EXPECT_FALSE(a.retirerEleve("Inconnue", message));
    ASSERT_TRUE(a.retirerEleve("Yacine", message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(a.eleve(), std::optional<std::string>(""));  // the chosen one went: back to the unnamed pupil
    // The unnamed pupil has answered nothing here and is not listed; once she has an answer, as in
    // ElevesNommesSepares, her empty name comes first.
    EXPECT_EQ(a.eleves(), std::vector<std::string>{"Amina"});
    b.choisirEleve("Amina");
    b.repondre(k48, kSituer, 6, 6, true);  // b still had Yacine from its read
    const Progres p = lireProgres(s.texte);
    EXPECT_EQ(p.eleves.count("Yacine"), 0u);
    EXPECT_EQ(suivi(s, 4, "Amina").demandes, 1);
    EXPECT_EQ(suivi(s, 6, "Amina").demandes, 1);
    // Added again, the name starts afresh.
    ASSERT_TRUE(a.ajouterEleve("Yacine", message));
    EXPECT_EQ(suivi(s, 5, "Yacine").demandes, 0);
    // The name is written on being added, before any answer.
    EXPECT_EQ(lireProgres(s.texte).eleves.count("Yacine"), 1u);
}

struct CasIllisible {
    const char* nom;
    const char* texte;
    T cause;
};

class TexteIllisible : public ::testing::TestWithParam<CasIllisible> {};

// The message must carry both the cause and the name given to the text set aside. The original
// text has to be kept unchanged, and the program then works on from an empty progress.
TEST_P(TexteIllisible, MisDeCoteAvecSonMessageEtProgresVide) {
    StockageMemoire s;
    s.texte = GetParam().texte;
    Conservation c(s);
    const std::string message = c.ouvrir();
    EXPECT_NE(message.find(texte(GetParam().cause)), std::string::npos) << message;
    EXPECT_NE(message.find("progres-illisible-1"), std::string::npos) << message;
    EXPECT_EQ(s.deCote, std::vector<std::string>{GetParam().texte});
    EXPECT_TRUE(c.progres().vide());
    c.repondre(k48, kSituer, 2, 2, true);
    EXPECT_EQ(suivi(s, 2).demandes, 1);
}

// One text for each cause: no closing line, a version above 1, and no header at all. The version 7
// text has a correct line count, so its version alone explains the refusal.
INSTANTIATE_TEST_SUITE_P(Progres, TexteIllisible,
                         ::testing::Values(CasIllisible{"tronque", "zarkane-progres 1\neleve\ncarnet 48 si",
                                                        T::ProgresTronque},
                                           CasIllisible{"recent", "zarkane-progres 7\nfin 1\n", T::ProgresRecent},
                                           CasIllisible{"etranger", "\x89PNG\r\n", T::ProgresEtranger}),
                         [](const auto& info) { return std::string(info.param.nom); });

// When the unreadable text cannot be moved away, the storage still holds the sole copy of it. The
// Conservation blocks itself, and a later answer must leave that text in place.
TEST(Conservation, TexteQuiNePeutEtreMisDeCoteJamaisEcrase) {
    StockageMemoire s;
    s.texte = "zarkane-progres 9\n";
    s.miseDeCoteImpossible = true;
    Conservation c(s);
    EXPECT_NE(c.ouvrir().find("renommage refusé"), std::string::npos);
    EXPECT_TRUE(c.bloquee());
    c.repondre(k48, kSituer, 2, 2, true);
    EXPECT_EQ(s.texte, "zarkane-progres 9\n");
    EXPECT_EQ(s.ecritures, 0);
}

TEST(Conservation, EcritureImpossibleDiteUneFoisEtReprise) {
    StockageMemoire s;
    Conservation c(s);
    c.ouvrir();
    s.ecritureImpossible = true;
    const std::string message = c.repondre(k48, kSituer, 1, 1, true);
    EXPECT_NE(message.find("dossier en lecture seule"), std::string::npos) << message;
    // The storage still refuses, but the failure has already been told, so the message is empty.
    EXPECT_EQ(c.repondre(k48, kSituer, 1, 3, false), "");
    EXPECT_EQ(c.carnet(k48, kSituer).wilayas.at(1).demandes, 2);  // kept in memory
    s.ecritureImpossible = false;
    EXPECT_EQ(c.repondre(k48, kSituer, 1, 1, true), "");
    // The two answers held in memory are written with the third, in their order, hence 3 and
    // "jfj".
    EXPECT_EQ(suivi(s, 1).demandes, 3);
    EXPECT_EQ(suivi(s, 1).dernieres, "jfj");
}

TEST(Conservation, AnonymeNeGardeRien) {
    StockageMemoire s;
    Conservation c(s);
    c.ouvrir();
    // nullopt means anonymous, which differs from the empty name: answers go neither to the
    // storage nor to the notebook in memory, and no record is accepted.
    c.choisirEleve(std::nullopt);
    std::string message;
    c.repondre(k48, kSituer, 1, 1, true);
    EXPECT_FALSE(c.record(k48, kSituer, 1000, message));
    EXPECT_EQ(s.ecritures, 0);
    EXPECT_TRUE(c.carnet(k48, kSituer).vide());
}

TEST(Conservation, ElevesNommesSepares) {
    StockageMemoire s;
    Conservation c(s);
    c.ouvrir();
    std::string message;
    // A name of spaces alone is refused, and so is the label the program shows for the anonymous
    // choice.
    EXPECT_FALSE(c.ajouterEleve("   ", message));
    EXPECT_FALSE(c.ajouterEleve(std::string(texte(T::ProgresAnonyme)), message));
    EXPECT_TRUE(c.ajouterEleve("Amina", message));
    c.repondre(k48, kSituer, 1, 1, true);
    // An empty string, not nullopt: this returns to the unnamed pupil, whose answers are kept.
    c.choisirEleve(std::string());
    c.repondre(k48, kSituer, 2, 2, true);
    EXPECT_EQ(suivi(s, 1, "Amina").demandes, 1);
    EXPECT_EQ(suivi(s, 1).demandes, 0);
    EXPECT_EQ(suivi(s, 2).demandes, 1);
    EXPECT_EQ(c.eleves(), (std::vector<std::string>{"", "Amina"}));
}

// A smaller value is better, and an equal one does not beat the record: after 90000, a second
// 90000 and 95000 are refused, then 80000 is accepted.
TEST(Conservation, RecordSeulementQuandIlEstBattu) {
    StockageMemoire s;
    Conservation c(s);
    c.ouvrir();
    std::string message;
    EXPECT_TRUE(c.record(k48, kSituer, 90'000, message));
    EXPECT_FALSE(c.record(k48, kSituer, 90'000, message));
    EXPECT_FALSE(c.record(k48, kSituer, 95'000, message));
    EXPECT_TRUE(c.record(k48, kSituer, 80'000, message));
    const Progres lu = lireProgres(s.texte);
    EXPECT_EQ(lu.eleves.at("").carnet(k48, kSituer)->record, 80000);
}

}  // namespace
}  // namespace zarkane
