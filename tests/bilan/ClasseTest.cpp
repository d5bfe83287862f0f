/*
 * Turns short lists of answers into pupils' progress files in memory, reads them as one class, and
 * checks the counts and the report drawn from them. Data goes through repondre, eleve and fichier
 * to text, then through lireClasse to pupils and refusals; bilanClasse adds these up for one map
 * and exercise, and composerBilan puts the result into words. The last tests read real files from
 * a temporary folder and write out a single pupil's progress.
 */
#include "bilan/Classe.h"
#include "bilan/Rapport.h"
#include "bilan/Remise.h"
#include "bilan/Sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zarkane;

namespace {

constexpr CleCarnet k48Situer{Edition::Wilayas48, Exercice::Situer};

// Answers as text: "r" right for row r, "r>d" row r answered with d (wrong). Rows from 0.
void repondre(Carnet& c, std::initializer_list<const char*> reponses) {
    for (std::string_view a : reponses) {
        const auto fleche = a.find('>');
        // Without an arrow, fleche is npos and substr(0, npos) takes the whole text, so this line
        // serves both forms. "4>5" gives r = 4 here, and 5 is read from after the arrow below.
        const int r = std::stoi(std::string(a.substr(0, fleche)));
        if (fleche == std::string_view::npos)
            c.repondre(r, r, true);
        else
            c.repondre(r, std::stoi(std::string(a.substr(fleche + 1))), false);
    }
}

ProgresEleve eleve(std::initializer_list<const char*> reponses, CleCarnet cle = k48Situer) {
    ProgresEleve e;
    repondre(e.carnet(cle.edition, cle.exercice), reponses);
    return e;
}

// Pupils are keyed by name, so a name given twice in one call keeps only the last. Tests of pupils
// who share a name therefore put them in separate files.
std::string fichier(std::initializer_list<std::pair<std::string, ProgresEleve>> eleves) {
    Progres p;
    for (const auto& [nom, e] : eleves) p.eleves[nom] = e;
    return ecrireProgres(p);
}

std::vector<std::string> noms(const Classe& c) {
    std::vector<std::string> n;
    for (const auto& e : c.eleves) n.push_back(e.nom);
    return n;
}

}  // namespace

TEST(Classe, UnreadableFilesAreNamedWithTheirReasonAndTheOthersCount) {
    const std::string bon = fichier({{"Amine", eleve({"0", "1"})}});
    struct Cas {
        const char* nom;
        std::string texte;
        T raison;
    };
    // Each case fails in its own way: a good file short of its last four bytes, a picture, a
    // higher format number, a damaged body, no bytes at all. The picture and the damaged file
    // share one reason.
    const std::vector<Cas> cas{
        {"coupe.txt", bon.substr(0, bon.size() - 4), T::ProgresTronque},
        {"photo.jpg", "\xFF\xD8\xFF\xE0 JFIF", T::ProgresEtranger},
        {"futur.txt", "zarkane-progres 2\neleve Zoé\nfin 2\n", T::ProgresRecent},
        {"abime.txt", "zarkane-progres 1\neleve Zoé\ncarnet 48 situer\nw 99 1 1 j\nfin 4\n", T::ProgresEtranger},
        {"vide.txt", "", T::BilanFichierVide},
    };
    std::vector<SourceClasse> sources{{"amine.txt", bon}};
    for (const Cas& c : cas) sources.push_back({c.nom, c.texte});
    const Classe classe = lireClasse(sources);
    EXPECT_EQ(noms(classe), std::vector<std::string>{"Amine"});
    // Refusals come in the order of the sources, which is what lets the loop compare them by
    // index.
    ASSERT_EQ(classe.refuses.size(), cas.size());
    for (std::size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].nom);
        EXPECT_EQ(classe.refuses[i].nom, cas[i].nom);
        // find must return 0: the reason has to begin with the expected message, and may go on
        // with details.
        EXPECT_EQ(classe.refuses[i].raison.find(texte(cas[i].raison)), 0u) << classe.refuses[i].raison;
    }
}

TEST(Classe, ThePupilHandedInTwiceCountsOnceWithTheLaterCopyInEitherOrder) {
    const ProgresEleve avant = eleve({"0", "1>2"});
    ProgresEleve apres = avant;
    // The later copy starts from the earlier one and only adds answers, so it holds everything the
    // earlier one does. That is what marks it as the same pupil further on, whichever file is read
    // first.
    repondre(apres.carnet(Edition::Wilayas48, Exercice::Situer), {"1", "1", "1", "5>6"});
    for (bool inverse : {false, true}) {
        std::vector<SourceClasse> s{{"lundi.txt", fichier({{"Lina", avant}})},
                                    {"jeudi.txt", fichier({{"Lina", apres}})}};
        if (inverse) std::swap(s[0], s[1]);
        s.push_back({"encore.txt", fichier({{"Lina", apres}})});  // the same copy a third time
        const Classe c = lireClasse(s);
        ASSERT_EQ(c.eleves.size(), 1u);
        EXPECT_EQ(c.eleves[0].nom, "Lina");
        // encore.txt holds the same progress as jeudi.txt but comes after it in both orders, so an
        // equal copy does not replace the one already kept.
        EXPECT_EQ(c.eleves[0].source, "jeudi.txt");
        EXPECT_EQ(c.eleves[0].progres, apres);
        EXPECT_TRUE(c.homonymes.empty());
    }
}

TEST(Classe, TwoPupilsWithOneFirstNameAreKeptApartAndSaidSo) {
    // Each has answers the other lacks: neither is a later copy of the other.
    const Classe c = lireClasse({{"a/yacine.txt", fichier({{"Yacine", eleve({"0", "1"})}})},
                                 {"b/yacine.txt", fichier({{"Yacine", eleve({"2>3"})}})},
                                 {"pc.txt", fichier({{"Yacine", eleve({"0", "1", "4"})}, {"Nour", eleve({"7"})}})}});
    // The shared PC's Yacine holds everything of a/yacine.txt: a later copy of that pupil.
    EXPECT_EQ(noms(c), (std::vector<std::string>{"Nour", "Yacine (pc)", "Yacine (yacine)"}));
    // One group of two: the pupil kept from pc.txt, which took in a/yacine.txt, and the one from
    // b/yacine.txt.
    ASSERT_EQ(c.homonymes.size(), 1u);
    EXPECT_EQ(c.homonymes[0].size(), 2u);
    // A device with no named pupil: named after its file, whatever its folder.
    const Classe sansNom = lireClasse(
        {{"remises/tablette-3.txt", fichier({{"", eleve({"0"})}})}, {"t4.txt", fichier({{"", eleve({"1"})}})}});
    EXPECT_EQ(noms(sansNom), (std::vector<std::string>{"t4", "tablette-3"}));
    // Two pupils without a name are not reported as sharing one.
    EXPECT_TRUE(sansNom.homonymes.empty());
}

// The share is taken over the whole class, not over those asked: 1 who knows out of 1 asked in a
// class of 4 is a quarter, so less than half. Each limit belongs to the band above it: 2 of 4 has
// left the lower band, and 3 of 4 is already in the top one. With nobody asked, the band says so,
// apart from the case where pupils were asked and none knows.
TEST(Classe, BandsFromTheShareOfThePupilsWhoKnowTheWilaya) {
    struct Cas {
        int connaissent, interroges, eleves;
        BandeClasse bande;
    };
    for (const Cas& c : std::vector<Cas>{{0, 0, 4, BandeClasse::PasDemandee},
                                         {0, 3, 4, BandeClasse::Personne},
                                         {1, 1, 4, BandeClasse::MoinsDeLaMoitie},
                                         {2, 4, 4, BandeClasse::MoinsDeTroisQuarts},
                                         {2, 2, 3, BandeClasse::MoinsDeTroisQuarts},
                                         {3, 3, 4, BandeClasse::TroisQuartsEtPlus},
                                         {35, 35, 35, BandeClasse::TroisQuartsEtPlus}})
        EXPECT_EQ(bandeClasse(c.connaissent, c.interroges, c.eleves), c.bande)
            << c.connaissent << " " << c.interroges << " " << c.eleves;
}

TEST(Classe, TheClassAddedUpForOneExercise) {
    // Known: three right answers in a row. Rows 4 and 5 confused by three pupils; row 9 asked
    // of nobody.
    const Classe c = lireClasse({
        {"a.txt", fichier({{"Amel", eleve({"0", "0", "0", "1", "1", "1", "2>3", "4>5", "7>8", "7>8", "7>8"})}})},
        {"b.txt", fichier({{"Badr", eleve({"0", "0", "0", "1>0", "2>3", "5>4"})}})},
        {"pc.txt", fichier({{"Chems", eleve({"0", "0", "0", "4>5", "2", "2", "2"})},
                            {"Dalia", eleve({"0"}, {Edition::Wilayas58, Exercice::Situer})}})},
    });
    ASSERT_EQ(noms(c), (std::vector<std::string>{"Amel", "Badr", "Chems", "Dalia"}));
    // The limits 3 and 2 match the lengths of the two lists checked below, the least known rows
    // and the confusions.
    const BilanClasse b = bilanClasse(c, k48Situer, 3, 2);
    EXPECT_EQ(b.eleves, 4);
    EXPECT_EQ(b.interroges, 3);  // Dalia answered on another map only
    auto w = [&](int r) { return b.wilayas[static_cast<std::size_t>(r)]; };
    // Amel, Badr and Chems know row 0. Dalia still counts in the class of 4, so the share is
    // exactly three quarters.
    EXPECT_EQ(w(0).connaissent, 3);
    EXPECT_EQ(w(0).bande, BandeClasse::TroisQuartsEtPlus);
    EXPECT_EQ(w(2).connaissent, 1);  // Chems' last answer was right
    // Row 4 was asked and missed, row 9 was never asked: both have nobody who knows them, yet
    // their bands differ.
    EXPECT_EQ(w(4).bande, BandeClasse::Personne);
    EXPECT_EQ(w(9).bande, BandeClasse::PasDemandee);
    EXPECT_EQ(w(9).interroges, 0);
    // Least known first: nobody knows 4, 5 or 7; 4 has the most pupils to revise.
    EXPECT_EQ(b.moinsConnues, (std::vector<std::int32_t>{4, 5, 7}));
    // By pupils: 4↔5 (three), 2↔3 (two); 7↔8, one pupil three times, comes after.
    ASSERT_EQ(b.confusions.size(), 2u);
    // A confusion has no direction: Amel and Chems answered 5 for 4, Badr 4 for 5, and all three
    // add to the pair (4, 5), smaller row first.
    EXPECT_EQ(std::tie(b.confusions[0].a, b.confusions[0].b, b.confusions[0].eleves, b.confusions[0].fois),
              std::make_tuple(4, 5, 3, 3));
    EXPECT_EQ(std::tie(b.confusions[1].a, b.confusions[1].b, b.confusions[1].eleves), std::make_tuple(2, 3, 2));
    ASSERT_EQ(b.lignes.size(), 4u);
    const LigneEleve& amel = b.lignes[0];
    // Amel's 11 answers: three right on row 0, three right on row 1, then one wrong on row 2, one
    // on row 4 and three on row 7. That makes 2 rows known, 3 to revise and 48 - 5 = 43 never
    // asked.
    EXPECT_EQ(std::tie(amel.connues, amel.aReviser, amel.pasDemandees, amel.justes, amel.demandes),
              std::make_tuple(2, 3, 43, 6, 11));
    EXPECT_EQ(amel.connues + amel.enCours + amel.aReviser + amel.pasDemandees, 48);
    EXPECT_EQ(b.lignes[3].pasDemandees, 48);  // Dalia

    // The detail looks only at questions about row 4. Badr gave 4 as a wrong answer to row 5, so
    // he is listed as never asked, and the mix-up with 5 counts two pupils here against three
    // above.
    const DetailWilaya d = detailWilaya(c, k48Situer, 4);
    EXPECT_TRUE(d.connaissent.empty());
    EXPECT_EQ(d.aReviser, (std::vector<std::string>{"Amel", "Chems"}));
    EXPECT_EQ(d.jamais, (std::vector<std::string>{"Badr", "Dalia"}));
    ASSERT_EQ(d.prisePour.size(), 1u);
    EXPECT_EQ(std::tie(d.prisePour[0].ligne, d.prisePour[0].eleves), std::make_tuple(5, 2));

    // Dalia's other map appears as soon as one pupil has answered on it.
    EXPECT_EQ(carnetsDeLaClasse(c), (std::vector<CleCarnet>{k48Situer, {Edition::Wilayas58, Exercice::Situer}}));
}

TEST(Classe, TheReportNamesEveryPupilAndEveryRefusal) {
    const Classe c = lireClasse({{"a.txt", fichier({{"Amel", eleve({"0", "4>5", "4>5"})}})},
                                 {"b.txt", fichier({{"Amel", eleve({"1>2"})}})},
                                 {"x.txt", "bonjour\n"}});
    for (const Langue& l : langues()) {
        SCOPED_TRACE(l.code);
        const ContenuBilan r = composerBilan(c, bilanClasse(c, k48Situer), l);
        ASSERT_EQ(r.lignes.size(), 2u);
        EXPECT_EQ(r.lignes[0][0], "Amel (a)");
        EXPECT_EQ(r.bandes.size(), 48u);
        EXPECT_EQ(r.nomsBandes.size(), static_cast<std::size_t>(kBandesClasse));
        // One remark for the shared first name, then one for the refused file.
        ASSERT_EQ(r.remarques.size(), 2u);
        EXPECT_NE(r.remarques[1].find("x.txt"), std::string::npos);
        ASSERT_FALSE(r.confusions.empty());
        EXPECT_NE(r.confusions[0].find(nomWilaya(Edition::Wilayas48, 4, l)), std::string::npos);
        // A brace left in the title would mean a placeholder that was not filled in for this
        // language.
        EXPECT_EQ(r.titre.find('{'), std::string::npos);
    }
}

TEST(Sources, AFolderGivesItsVisibleFilesAndAMissingPathIsNamed) {
    namespace fs = std::filesystem;
    const fs::path d = fs::temp_directory_path() /
                       ("zarkane-bilan-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an interrupted run with the same folder name may have left, since a stray file
    // would change the counts.
    fs::remove_all(d);
    fs::create_directories(d / "sous");
    // Binary mode keeps line ends as they are on Windows too. The temporary stream closes at the
    // end of the statement, so the file is complete before it is read.
    auto ecrire = [](const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; };
    ecrire(d / "b.txt", fichier({{"Badr", eleve({"0"})}}));
    ecrire(d / "a.txt", fichier({{"Amel", eleve({"1"})}}));
    ecrire(d / ".cache", "rien");
    ecrire(d / "sous" / "c.txt", fichier({{"Chems", eleve({"2"})}}));
    // One byte over the limit, the smallest size that must be refused.
    ecrire(d / "gros.txt", std::string(kTailleMaxFichierClasse + 1, 'x'));
    const Classe c = lireClasseDepuis({d.string(), (d / "sous" / "c.txt").string(), (d / "absent.txt").string()});
    EXPECT_EQ(noms(c), (std::vector<std::string>{"Amel", "Badr", "Chems"}));
    // .cache is skipped without a word: it gives neither a pupil nor a refusal.
    ASSERT_EQ(c.refuses.size(), 2u);
    EXPECT_EQ(c.refuses[0].nom, (d / "gros.txt").string());
    EXPECT_EQ(c.refuses[1].nom, (d / "absent.txt").string());
    EXPECT_NE(c.refuses[1].raison.find("absent.txt"), std::string::npos);
    fs::remove_all(d);
}

TEST(Remise, OnePupilAloneReadBackAsSheWasAndAFileNameAnySystemTakes) {
    Progres pc;
    pc.eleves["Amel"] = eleve({"0", "4>5"});
    pc.eleves["Badr"] = eleve({"1"});
    // The empty name is a real key, the pupil of a device where nobody is named. It must be handed
    // in like the others, while an unknown name gives no text at all.
    pc.eleves[""] = eleve({"2"});
    for (const std::string& nom : {std::string("Amel"), std::string()}) {
        const auto texte = remise(pc, nom);
        ASSERT_TRUE(texte);
        const Progres lu = lireProgres(*texte);
        ASSERT_EQ(lu.eleves.size(), 1u);
        EXPECT_EQ(lu.eleves.at(nom), pc.eleves.at(nom));
    }
    EXPECT_FALSE(remise(pc, "Chems"));
    struct Cas {
        const char* nom;
        const char* fichier;
    };
    // Letters outside ASCII stay, and each separator becomes an underscore. A name that is empty
    // or only dots falls back to the general file name.
    for (const Cas& c : std::vector<Cas>{{"Amel", "zarkane-Amel.txt"},
                                         {"ياسين", "zarkane-ياسين.txt"},
                                         {"a/b\\c:d", "zarkane-a_b_c_d.txt"},
                                         {"..", "zarkane-progres.txt"},
                                         {"", "zarkane-progres.txt"}})
        EXPECT_EQ(nomDeRemise(c.nom), c.fichier);
}
