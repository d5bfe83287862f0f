// The mode logic on a map small enough to read: four regions drawn as letters.
#include "quiz/Modes.h"

#include "Dessin.h"
#include "FenetreScriptee.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zarkane {
namespace {

using test::boite;
using test::BoiteAttendue;
using test::boiteContinuer;
using test::boiteIntroduction;
using test::colorier;
using test::dessiner;
using test::ecriture;
using test::FenetreScriptee;
using test::Plan;
using test::selectionProgramme;

// Row 0 = A, 1 = B, 2 = C, 3 = D. Sea and foreign land share the lower middle.
const Plan kPlan{
    "############", "#AAAA#BBBBB#", "#AAAA#BBBBB#", "######BBBBB#",
    "#CCC########", "#CCC#~~~#DD#", "#CCC#sss#DD#", "############",
};

// The last two lists are the x and y of the reference points: row 1 is (8, 2), a B in kPlan, and
// row 3 is (10, 6), a D. A list click and a quiz question paint from these points, so after moving
// a letter in the plan, check that its point still lies inside the region.
const ColonnesSource kColonnes{
    {"Amont", "Béni-Bas", "Col", "Dune"},
    {"1000", "2000", "3000", "4000"},
    {"2", "8", "2", "10"},
    {"1", "2", "5", "6"},
};

// With 4 rows the fresh generator asks B, A, C, A, A, D, ...
constexpr std::int32_t kPremiereQuestion = 1;
// The quiz tests compare Courant and the red region with these rows. They hold while the table
// keeps four rows and nothing else draws from the generator first.
constexpr std::int32_t kDeuxiemeQuestion = 0;
constexpr std::int32_t kTroisiemeQuestion = 2;
// The fourth draw is A again, so consecutive questions may differ while the same row comes back
// later in the run.
constexpr std::int32_t kQuatriemeQuestion = 0;

// Rows follow the order of the letters in the plan, so row 2 gives "C". The row must be between 0
// and 3 to name a region that kPlan has.
std::string lettre(std::int32_t ligne) { return std::string(1, static_cast<char>('A' + ligne)); }

// gtest builds a new fixture for each test, so the draw starts again at kPremiereQuestion and the
// journal starts empty. The tests drive Modes through its handlers, then compare three things: the
// window's journal, the map as text, and the public state.
class ModesPetiteCarte : public ::testing::Test {
protected:
    // Declaration order matters here: the window is built from the map's table and modes is built
    // from the three members above it, so they must exist first and be destroyed after it.
    Carte carte{dessiner(kPlan), TableWilayas(kColonnes)};
    FenetreScriptee fenetre{carte.table().ListBox21};
    Generateur generateur;
    Modes modes{carte, fenetre, generateur};

    // Boxes are scripted before the action that opens them. Without this check, a mode that
    // skipped a box could still pass on labels and map alone.
    void TearDown() override { EXPECT_TRUE(fenetre.scriptEpuise()) << "a scripted message box never came"; }

    // The image is turned back into text so that it can be compared with a coloured plan, letter
    // for letter.
    std::string carteVue() const { return test::texte(carte.image()); }
    // The expected map with one row's region red and the others uncoloured. colorier(kPlan)
    // without a letter is the map with nothing red.
    std::string rouge(std::int32_t ligne) const { return colorier(kPlan, lettre(ligne)); }

    // Both halves use the same point. Tests that need to look at the state between press and
    // release call the two handlers themselves.
    void presserRelacher(Point p) {
        modes.FormMouseDown(p.x, p.y);
        modes.FormMouseUp(p.x, p.y);
    }
    // The row is selected before the handler runs because the click carries no row: ListBox21Click
    // finds it in the window. This choice adds nothing to the journal, unlike a selection made by
    // the program, which is recorded as selectionProgramme.
    void cliquer(std::int32_t ligne) {
        fenetre.choisir(ligne);
        modes.ListBox21Click();
    }
    // The box opens inside interrogation1Click, so its script has to be in place before the call.
    // When this returns, the box is closed and the first question is on the map.
    void entrerEnInterrogation() {
        fenetre.attendre(boiteIntroduction());
        modes.interrogation1Click();
    }
    // Answers the current question with a row, then closes the box that follows with the given
    // button. IDYES leads on to the next question; the other buttons tried here return to
    // learning.
    void repondre(std::int32_t ligne, std::int32_t bouton) {
        fenetre.attendre(boiteContinuer(bouton));
        cliquer(ligne);
    }
    // The two journal entries that name a wilaya, Label10 then Label11. Journals are compared
    // entry by entry, so the order counts.
    std::vector<std::string> afficheWilaya(std::int32_t ligne) const {
        return {ecriture(Etiquette::Label10, kColonnes.ListBox9[ligne]),
                ecriture(Etiquette::Label11, kColonnes.ListBox10[ligne])};
    }
    // Clearing writes a single space to each label, not an empty string, and the comparison is
    // exact.
    std::vector<std::string> effaceWilaya() const {
        return {ecriture(Etiquette::Label10, " "), ecriture(Etiquette::Label11, " ")};
    }
};

// Starting writes one label and no score: Label3 and Label4 are absent from the journal although
// both counts are 0.
TEST_F(ModesPetiteCarte, LeDemarrageMontreLeSeulModeApprentissage) {
    modes.demarrer();
    EXPECT_EQ(fenetre.journal, (std::vector<std::string>{ecriture(Etiquette::Label8, "Mode apprentissage")}));
    EXPECT_EQ(modes.Mode, ModeApprentissage);
    EXPECT_EQ(modes.NbBon, 0);
    EXPECT_EQ(modes.NbFaux, 0);
    EXPECT_FALSE(modes.Appui);
    EXPECT_EQ(carteVue(), colorier(kPlan));
}

// ---- Learning: press and release on the map

struct CasRegion {
    // Also used as the suffix of the test's name, where gtest accepts only letters, digits and
    // underscores, and where two cases may not share a name.
    const char* nom;
    Point point;  // anywhere in the region, not its reference point
    std::int32_t ligne;
};

// gtest finds this overload by its name and signature and uses it in failure messages; without it
// the case would be printed as raw bytes.
void PrintTo(const CasRegion& c, std::ostream* os) { *os << c.nom; }

class PressionApprentissage : public ModesPetiteCarte, public ::testing::WithParamInterface<CasRegion> {};

// Follows one click in two halves: the press paints and records the point, the release writes the
// labels and selects the row in the list.
TEST_P(PressionApprentissage, LAppuiPeintLeRelachementMontreEtChoisit) {
    const auto& [nom, point, ligne] = GetParam();
    // The modulo makes D wrap round to A, (3 + 1) % 4 = 0, so the region painted first differs
    // from the tested one in each case and the change of colour can be seen.
    const std::int32_t autre = (ligne + 1) % 4;
    cliquer(autre);  // another region red first
    ASSERT_EQ(carteVue(), rouge(autre));
    fenetre.vider();

    modes.FormMouseDown(point.x, point.y);
    EXPECT_TRUE(fenetre.journal.empty()) << "a press writes nothing";
    EXPECT_EQ(carteVue(), rouge(ligne));
    EXPECT_EQ(carte.Courant, ligne);
    EXPECT_EQ(carte.AncienPoint, point);
    // The press leaves two records of the point, one in the map and one in the modes. Appui stays
    // true until a release uses it.
    EXPECT_EQ(modes.PointClic, point);
    EXPECT_TRUE(modes.Appui);

    // Where the button comes up does not matter.
    modes.FormMouseUp(0, 0);
    std::vector<std::string> attendu = afficheWilaya(ligne);
    // The selection comes last in the journal, after both labels.
    attendu.push_back(selectionProgramme(ligne));
    EXPECT_EQ(fenetre.journal, attendu);
    EXPECT_EQ(fenetre.selection(), ligne);
    EXPECT_FALSE(modes.Appui);
    EXPECT_EQ(carteVue(), rouge(ligne));
}

// One point for each region, away from its reference point: (4, 2) is the last A of its row and
// (9, 5) the first D.
INSTANTIATE_TEST_SUITE_P(Regions, PressionApprentissage,
                         ::testing::Values(CasRegion{"AmontCoin", {4, 2}, 0}, CasRegion{"BeniBasBord", {10, 3}, 1},
                                           CasRegion{"ColEnBasAGauche", {1, 6}, 2},
                                           CasRegion{"DuneEnHautAGauche", {9, 5}, 3}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasHorsRegion {
    const char* nom;
    Point point;
};

void PrintTo(const CasHorsRegion& c, std::ostream* os) { *os << c.nom; }

class PressionHorsRegion : public ModesPetiteCarte, public ::testing::WithParamInterface<CasHorsRegion> {};

// Nothing is red afterwards, yet the release shows the last wilaya again: Courant is unchanged.
TEST_P(PressionHorsRegion, LeRelachementRemontreLaWilayaPrecedente) {
    // C is shown first so that there is a previous wilaya for the release to come back to.
    presserRelacher({2, 5});
    ASSERT_EQ(carteVue(), rouge(2));
    fenetre.vider();

    const Point p = GetParam().point;
    modes.FormMouseDown(p.x, p.y);
    // A press outside the regions still removes the red from C; the next check shows that it
    // leaves the row in Courant alone.
    EXPECT_EQ(carteVue(), colorier(kPlan));
    EXPECT_EQ(carte.Courant, 2);
    modes.FormMouseUp(p.x, p.y);

    std::vector<std::string> attendu = afficheWilaya(2);
    attendu.push_back(selectionProgramme(2));
    EXPECT_EQ(fenetre.journal, attendu);
}

// One point for each kind of place that is not a region: (5, 1) is the outline between A and B,
// (0, 0) the frame, (6, 5) the sea, (6, 6) foreign land, and x = 40 lies beyond the 12 columns of
// the plan.
INSTANTIATE_TEST_SUITE_P(Points, PressionHorsRegion,
                         ::testing::Values(CasHorsRegion{"Contour", {5, 1}}, CasHorsRegion{"Cadre", {0, 0}},
                                           CasHorsRegion{"Mer", {6, 5}}, CasHorsRegion{"PaysVoisin", {6, 6}},
                                           CasHorsRegion{"HorsDeLImage", {40, 3}}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Appui guards the release. It is false before the first press, and false again once a release has
// been answered, so a second release on the same point writes nothing.
TEST_F(ModesPetiteCarte, UnRelachementSansAppuiNeFaitRien) {
    modes.FormMouseUp(2, 1);
    EXPECT_TRUE(fenetre.journal.empty());
    EXPECT_EQ(carteVue(), colorier(kPlan));
    EXPECT_EQ(fenetre.selection(), std::nullopt);

    presserRelacher({8, 2});
    fenetre.vider();
    modes.FormMouseUp(8, 2);  // the press was already answered
    EXPECT_TRUE(fenetre.journal.empty());
}

// Only a press on the map arms the release.
TEST_F(ModesPetiteCarte, UnClicDansLaListeNArmePasLeRelachement) {
    cliquer(3);
    fenetre.vider();
    modes.FormMouseUp(2, 1);
    EXPECT_TRUE(fenetre.journal.empty());
}

// ---- Learning: click in the list

class ListeApprentissage : public ModesPetiteCarte, public ::testing::WithParamInterface<std::int32_t> {};

// Unlike a release on the map, a list click writes no selection, because the row is already
// selected. With no clicked point to record, AncienPoint takes the row's reference point.
TEST_P(ListeApprentissage, LeClicPeintEtMontreLaLigneChoisieSansLaSelectionner) {
    const std::int32_t ligne = GetParam();
    // For the case of row C the region is already red, which checks that clicking the current
    // wilaya leaves it red and still writes its labels.
    presserRelacher({2, 5});  // C red first
    fenetre.vider();

    cliquer(ligne);
    EXPECT_EQ(carteVue(), rouge(ligne));
    EXPECT_EQ(carte.Courant, ligne);
    EXPECT_EQ(carte.AncienPoint, carte.table().pointReference(ligne));
    EXPECT_EQ(fenetre.journal, afficheWilaya(ligne));
    EXPECT_EQ(modes.Mode, ModeApprentissage);
}

INSTANTIATE_TEST_SUITE_P(Lignes, ListeApprentissage, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return lettre(info.param); });

// The quiz has to be recognised by its own value, with everything else falling to learning: with
// Mode at 2 the click paints D and names it.
TEST_F(ModesPetiteCarte, ToutModeAutreQueUnVautApprentissage) {
    modes.Mode = 2;
    cliquer(3);  // no box scripted: a quiz answer would fail here
    EXPECT_EQ(carteVue(), rouge(3));
    EXPECT_EQ(fenetre.journal, afficheWilaya(3));
}

// ---- A list click with no row selected

struct CasSansSelection {
    const char* nom;
    // Chooses the mode in which the empty click arrives; the test brings the modes there first.
    bool interrogation;
};

void PrintTo(const CasSansSelection& c, std::ostream* os) { *os << c.nom; }

class ClicSansSelection : public ModesPetiteCarte, public ::testing::WithParamInterface<CasSansSelection> {};

// With no row selected there is nothing to paint or judge, so the handler must leave before it
// touches the score, the map or the labels.
TEST_P(ClicSansSelection, NeFaitRienDuTout) {
    if (GetParam().interrogation) {
        entrerEnInterrogation();
        // One right answer makes NbBon 1 and moves the question to A, so a reset or an extra draw
        // would show up against the saved values.
        repondre(kPremiereQuestion, IDYES);
    } else {
        cliquer(3);
    }
    fenetre.deselectionner();
    // The journal is emptied after all the preparation, so whatever it holds at the end comes from
    // the click under test.
    fenetre.vider();
    const std::string avant = carteVue();
    const std::int32_t mode = modes.Mode, bon = modes.NbBon, faux = modes.NbFaux;
    const std::int32_t courant = carte.Courant;

    modes.ListBox21Click();

    EXPECT_TRUE(fenetre.journal.empty());
    EXPECT_EQ(carteVue(), avant);
    EXPECT_EQ(modes.Mode, mode);
    EXPECT_EQ(modes.NbBon, bon);
    EXPECT_EQ(modes.NbFaux, faux);
    EXPECT_EQ(carte.Courant, courant);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClicSansSelection,
                         ::testing::Values(CasSansSelection{"Apprentissage", false},
                                           CasSansSelection{"Interrogation", true}),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- Quiz

TEST_F(ModesPetiteCarte, EntrerEnInterrogationDemandeLePremierTirage) {
    modes.demarrer();
    fenetre.vider();
    entrerEnInterrogation();

    std::vector<std::string> attendu{
        ecriture(Etiquette::Label3, "0"),
        ecriture(Etiquette::Label4, "0"),
        ecriture(Etiquette::Label8, "Mode interrogation"),
        boite(boiteIntroduction()),
    };
    for (auto& e : effaceWilaya()) attendu.push_back(e);
    EXPECT_EQ(fenetre.journal, attendu);
    // The question is asked by colour alone: B is red while the labels that would name it hold a
    // space.
    EXPECT_EQ(carteVue(), rouge(kPremiereQuestion));
    EXPECT_EQ(carte.Courant, kPremiereQuestion);
    EXPECT_EQ(modes.Mode, ModeInterrogation);
    EXPECT_EQ(fenetre.selection(), std::nullopt);
}

// The introduction has a single OK button: closing it some other way still starts the quiz.
TEST_F(ModesPetiteCarte, FermerLIntroductionPoseQuandMemeLaQuestion) {
    // The scripted box answers IDCANCEL in place of its usual button, and the first draw must
    // still follow.
    fenetre.attendre(boiteIntroduction(IDCANCEL));
    modes.interrogation1Click();
    EXPECT_EQ(carteVue(), rouge(kPremiereQuestion));
    EXPECT_EQ(modes.Mode, ModeInterrogation);
}

struct CasReponse {
    const char* nom;
    std::int32_t choisie;
    // True when choisie is the row of the first question; it decides which count and which verdict
    // are expected.
    bool juste;
};

void PrintTo(const CasReponse& c, std::ostream* os) { *os << c.nom; }

class Reponse : public ModesPetiteCarte, public ::testing::WithParamInterface<CasReponse> {};

// The asked wilaya is shown whatever was chosen; Yes asks the next one; Label8 keeps the verdict.
TEST_P(Reponse, NoteMontreLaWilayaDemandeeEtOuiDemandeLaSuivante) {
    const auto& [nom, choisie, juste] = GetParam();
    entrerEnInterrogation();
    fenetre.vider();

    // Judging and the next draw both happen inside this one call. The answer is judged on B, then
    // Yes paints A, so the checks below already see the second question.
    repondre(choisie, IDYES);

    std::vector<std::string> attendu;
    if (juste) {
        attendu.push_back(ecriture(Etiquette::Label3, "1"));
        // The space at the end is part of the caption, and the wrong verdict has none. Both are
        // compared exactly.
        attendu.push_back(ecriture(Etiquette::Label8, "Bonne réponse "));
    } else {
        attendu.push_back(ecriture(Etiquette::Label4, "1"));
        attendu.push_back(ecriture(Etiquette::Label8, "réponse fausse"));
    }
    // The names are written before the box opens, so the right answer can be read while it waits
    // for a button.
    for (auto& e : afficheWilaya(kPremiereQuestion)) attendu.push_back(e);
    attendu.push_back(boite(boiteContinuer(IDYES)));
    // Yes clears the names again; otherwise the labels of B would stay on screen beside the next
    // red region.
    for (auto& e : effaceWilaya()) attendu.push_back(e);
    EXPECT_EQ(fenetre.journal, attendu);

    EXPECT_EQ(modes.NbBon, juste ? 1 : 0);
    EXPECT_EQ(modes.NbFaux, juste ? 0 : 1);
    EXPECT_EQ(carteVue(), rouge(kDeuxiemeQuestion));
    EXPECT_EQ(carte.Courant, kDeuxiemeQuestion);
    EXPECT_EQ(modes.Mode, ModeInterrogation);
    EXPECT_EQ(fenetre.caption(Etiquette::Label8), juste ? "Bonne réponse " : "réponse fausse");
}

// Row 0 is the tricky wrong answer: A is the next question, so it would count as right if the draw
// came before the judging.
INSTANTIATE_TEST_SUITE_P(Choix, Reponse,
                         ::testing::Values(CasReponse{"LigneDemandee", kPremiereQuestion, true},
                                           CasReponse{"LigneDeLaQuestionSuivante", 0, false},
                                           CasReponse{"AutreLigneC", 2, false}, CasReponse{"AutreLigneD", 3, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

struct CasRetour {
    const char* nom;
    // The value the box returns. Cases cover No, a closed box and OK, since only Yes may go on
    // with the quiz.
    std::int32_t bouton;
};

void PrintTo(const CasRetour& c, std::ostream* os) { *os << c.nom; }

class RetourApprentissage : public ModesPetiteCarte, public ::testing::WithParamInterface<CasRetour> {};

// Leaving the quiz resets the score and the mode's label but asks nothing new, so the region,
// Courant and the names of the wilaya just answered stay as they were.
TEST_P(RetourApprentissage, ToutSaufOuiRevientEnApprentissageLaRegionRestantRouge) {
    entrerEnInterrogation();
    fenetre.vider();

    repondre(kPremiereQuestion, GetParam().bouton);

    // Only the end of the journal is listed, from the box on; the verdict and the names before it
    // are checked by the Reponse cases.
    const std::vector<std::string> fin{
        boite(boiteContinuer(GetParam().bouton)),
        ecriture(Etiquette::Label3, "0"),
        ecriture(Etiquette::Label4, "0"),
        ecriture(Etiquette::Label8, "Mode apprentissage"),
    };
    // This must stop the test before the next line: with fewer than four entries, end() - 4 would
    // point before the start of the vector.
    ASSERT_GE(fenetre.journal.size(), fin.size());
    EXPECT_EQ(std::vector<std::string>(fenetre.journal.end() - fin.size(), fenetre.journal.end()), fin);
    EXPECT_EQ(modes.Mode, ModeApprentissage);
    EXPECT_EQ(modes.NbBon, 0);
    EXPECT_EQ(modes.NbFaux, 0);
    EXPECT_EQ(carteVue(), rouge(kPremiereQuestion));
    EXPECT_EQ(carte.Courant, kPremiereQuestion);
    EXPECT_EQ(fenetre.caption(Etiquette::Label10), "Béni-Bas");
    EXPECT_EQ(fenetre.caption(Etiquette::Label11), "2000");

    // Learning for real: a click now paints, and asks nothing.
    fenetre.vider();
    cliquer(3);
    EXPECT_EQ(carteVue(), rouge(3));
    EXPECT_EQ(fenetre.journal, afficheWilaya(3));
}

INSTANTIATE_TEST_SUITE_P(Boutons, RetourApprentissage,
                         ::testing::Values(CasRetour{"Non", IDNO}, CasRetour{"Fermee", IDCANCEL},
                                           CasRetour{"Ok", IDOK}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The questions are B, A, C, A and the answers B, D, C, A, which makes three right and one wrong.
// The labels must show the running totals, not just the last result.
TEST_F(ModesPetiteCarte, LeScoreSAdditionneSurPlusieursQuestions) {
    entrerEnInterrogation();
    repondre(kPremiereQuestion, IDYES);   // right
    repondre(3, IDYES);                   // wrong: A was asked
    repondre(kTroisiemeQuestion, IDYES);  // right
    repondre(kQuatriemeQuestion, IDYES);  // right

    EXPECT_EQ(modes.NbBon, 3);
    EXPECT_EQ(modes.NbFaux, 1);
    EXPECT_EQ(fenetre.caption(Etiquette::Label3), "3");
    EXPECT_EQ(fenetre.caption(Etiquette::Label4), "1");
    EXPECT_EQ(fenetre.caption(Etiquette::Label8), "Bonne réponse ");
}

// The counts restart and are shown restarted; the draw goes on where it was.
TEST_F(ModesPetiteCarte, RevenirEnInterrogationRemetLesComptesAZeroMaisPasLeTirage) {
    // Three answers use the draws B, A and C, and the third Yes draws a fourth. Starting the quiz
    // again therefore takes the fifth.
    entrerEnInterrogation();
    repondre(kPremiereQuestion, IDYES);
    repondre(kDeuxiemeQuestion, IDYES);
    repondre(3, IDYES);  // wrong
    // Both scores must be above zero at this point, or the reset below would prove nothing.
    ASSERT_EQ(fenetre.caption(Etiquette::Label3), "2");
    ASSERT_EQ(fenetre.caption(Etiquette::Label4), "1");
    fenetre.vider();

    entrerEnInterrogation();
    EXPECT_EQ(modes.NbBon, 0);
    EXPECT_EQ(modes.NbFaux, 0);
    EXPECT_EQ(fenetre.caption(Etiquette::Label3), "0");
    EXPECT_EQ(fenetre.caption(Etiquette::Label4), "0");
    EXPECT_EQ(fenetre.caption(Etiquette::Label8), "Mode interrogation");
    // Fifth draw: A again.
    EXPECT_EQ(carteVue(), rouge(0));
    EXPECT_EQ(carte.Courant, 0);

    // The count goes on from the reset value: a right answer gives 1, not 3.
    repondre(0, IDYES);
    EXPECT_EQ(fenetre.caption(Etiquette::Label3), "1");
}

// No ends the quiz without drawing, so only B has been used. Coming back takes the second draw, A;
// a restarted generator would ask B again.
TEST_F(ModesPetiteCarte, SortirEtRevenirNeRecommencePasLeTirage) {
    entrerEnInterrogation();
    repondre(kPremiereQuestion, IDNO);
    entrerEnInterrogation();
    EXPECT_EQ(carte.Courant, kDeuxiemeQuestion);
    EXPECT_EQ(carteVue(), rouge(kDeuxiemeQuestion));
}

TEST_F(ModesPetiteCarte, LaCommandeApprentissageRemetSeulementLeScoreAZero) {
    entrerEnInterrogation();
    repondre(kPremiereQuestion, IDYES);
    fenetre.vider();

    // The command gives the same three writes as leaving through the box. The second question
    // stays red and Courant keeps its row.
    modes.Apprentissage1Click();
    const std::vector<std::string> attendu{
        ecriture(Etiquette::Label3, "0"),
        ecriture(Etiquette::Label4, "0"),
        ecriture(Etiquette::Label8, "Mode apprentissage"),
    };
    EXPECT_EQ(fenetre.journal, attendu);
    EXPECT_EQ(modes.Mode, ModeApprentissage);
    EXPECT_EQ(modes.NbBon, 0);
    EXPECT_EQ(carteVue(), rouge(kDeuxiemeQuestion));
    EXPECT_EQ(carte.Courant, kDeuxiemeQuestion);

    // Learning to learning: the same again.
    fenetre.vider();
    modes.Apprentissage1Click();
    EXPECT_EQ(fenetre.journal, attendu);
}

// The answer is a name in the list: a press on another wilaya, on the asked one or on an outline
// neither moves the question nor names it, and the pressed wilaya is then a wrong answer.
TEST_F(ModesPetiteCarte, UnAppuiPendantLInterrogationNeDeplaceNiNeRevele) {
    entrerEnInterrogation();
    EXPECT_EQ(modes.texteBulle(), T::BulleInterrogation);
    fenetre.vider();

    // In turn a point in D, one in B, which is the asked region, and one on the outline between A
    // and B.
    for (const Point p : {Point{9, 6}, Point{10, 3}, Point{5, 2}}) {
        presserRelacher(p);
        EXPECT_EQ(carteVue(), rouge(kPremiereQuestion));
        EXPECT_EQ(carte.Courant, kPremiereQuestion);
        // The text after << is evaluated only if the check fails, that is when the journal has a
        // first entry to show.
        EXPECT_TRUE(fenetre.journal.empty()) << fenetre.journal.front();
        EXPECT_EQ(fenetre.selection(), std::nullopt);
    }

    repondre(3, IDNO);
    // The slice below reads four entries from the start, so a shorter journal has to stop the test
    // here.
    ASSERT_GE(fenetre.journal.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(fenetre.journal.begin(), fenetre.journal.begin() + 4),
        (std::vector<std::string>{ecriture(Etiquette::Label4, "1"), ecriture(Etiquette::Label8, "réponse fausse"),
                                  ecriture(Etiquette::Label10, "Béni-Bas"), ecriture(Etiquette::Label11, "2000")}));
    // Back in learning, a press paints again.
    EXPECT_EQ(modes.texteBulle(), T::BulleCarte);
    // The same point in D that did nothing during the quiz paints it now that the mode is
    // learning.
    presserRelacher({9, 6});
    EXPECT_EQ(carteVue(), rouge(3));
}

// Courant still names the asked row, but nothing is red: judged by colour, the answer is wrong.
TEST_F(ModesPetiteCarte, LaReponseEstJugeeParLaCouleurPasParLIndice) {
    entrerEnInterrogation();
    // The map is painted directly, without going through the modes, which is how the colour and
    // Courant come to disagree.
    carte.ColorierWilaya({5, 2});  // outline: the asked region turns white
    ASSERT_EQ(carteVue(), colorier(kPlan));
    ASSERT_EQ(carte.Courant, kPremiereQuestion);

    repondre(kPremiereQuestion, IDYES);
    EXPECT_EQ(modes.NbBon, 0);
    EXPECT_EQ(modes.NbFaux, 1);
    EXPECT_EQ(fenetre.caption(Etiquette::Label8), "réponse fausse");
}

// ---- Nothing runs while a box of the modes is open

struct CasPendantBoite {
    const char* nom;
    // A plain function pointer, so the lambdas of the cases cannot capture; they receive the modes
    // and the window of the running test as arguments.
    void (*agir)(Modes&, FenetreScriptee&);
};

void PrintTo(const CasPendantBoite& c, std::ostream* os) { *os << c.nom; }

class PendantUneBoite : public ModesPetiteCarte, public ::testing::WithParamInterface<CasPendantBoite> {
protected:
    // Runs the case's action inside the box and checks that it changed nothing.
    std::function<void()> agirSansEffet() {
        // The scripted box calls this while it is open, in the middle of interrogation1Click or
        // ListBox21Click. The state it saves is therefore that of a half-finished action, not of
        // the start of the test.
        return [this] {
            const std::string avant = carteVue();
            const auto journal = fenetre.journal.size();
            // The tuple holds copies of the five values, so it still has the old ones when it is
            // compared after the action.
            const auto etat = std::tuple(modes.Mode, modes.NbBon, modes.NbFaux, carte.Courant, modes.Appui);
            EXPECT_TRUE(modes.boiteOuverte());
            GetParam().agir(modes, fenetre);
            EXPECT_EQ(carteVue(), avant);
            EXPECT_EQ(fenetre.journal.size(), journal) << fenetre.journal.back();
            EXPECT_EQ(std::tuple(modes.Mode, modes.NbBon, modes.NbFaux, carte.Courant, modes.Appui), etat);
            ++actions;
        };
    }
    // Counts the calls. If a box never ran its action, the checks inside would be skipped without
    // a failure, so the test asks for exactly 2, one for each box.
    int actions = 0;
};

// A queued event can reach the window from a box's own event loop: it is dropped, so an answer
// is judged once and no second box opens over the first.
TEST_P(PendantUneBoite, EstIgnoreEtLInterrogationContinue) {
    BoiteAttendue introduction = boiteIntroduction();
    introduction.pendant = agirSansEffet();
    fenetre.attendre(introduction);
    // During the introduction the action arrives before the first draw; afterwards B must be asked
    // as if nothing had happened.
    modes.interrogation1Click();
    EXPECT_EQ(carteVue(), rouge(kPremiereQuestion));

    BoiteAttendue continuer = boiteContinuer(IDYES);
    continuer.pendant = agirSansEffet();
    fenetre.attendre(continuer);
    // During this second box the answer has already been judged and B is still selected, so a
    // repeated click that got through would count it twice and make NbBon 2.
    cliquer(kPremiereQuestion);

    EXPECT_EQ(actions, 2);
    // The flag has to fall once the box closes, or later events would be dropped as well.
    EXPECT_FALSE(modes.boiteOuverte());
    EXPECT_EQ(modes.NbBon, 1);
    EXPECT_EQ(modes.NbFaux, 0);
    EXPECT_EQ(carteVue(), rouge(kDeuxiemeQuestion));
    EXPECT_EQ(carte.Courant, kDeuxiemeQuestion);
}

// The cases cover the modes' handlers: list click, press and release, and both commands. The point
// (2, 5) lies in C, which is not the asked region, so a press that got through would be visible.
INSTANTIATE_TEST_SUITE_P(
    Evenements, PendantUneBoite,
    ::testing::Values(
        CasPendantBoite{"ChoixDUneAutreLigne",
                        [](Modes& m, FenetreScriptee& f) {
                            // This moves the selection in the window itself; what must be ignored
                            // is the click that follows.
                            f.choisir(2);
                            m.ListBox21Click();
                        }},
        CasPendantBoite{"ChoixDeLaMemeLigne", [](Modes& m, FenetreScriptee&) { m.ListBox21Click(); }},
        CasPendantBoite{"AppuiEtRelachement",
                        [](Modes& m, FenetreScriptee&) {
                            m.FormMouseDown(2, 5);
                            m.FormMouseUp(2, 5);
                        }},
        CasPendantBoite{"CommandeApprentissage", [](Modes& m, FenetreScriptee&) { m.Apprentissage1Click(); }},
        CasPendantBoite{"CommandeInterrogation", [](Modes& m, FenetreScriptee&) { m.interrogation1Click(); }}),
    [](const auto& info) { return std::string(info.param.nom); });

// A row whose reference point lies on an outline: the question paints nothing, yet it is the
// asked row that the answer names.
TEST(ModesPointHorsRegion, LaQuestionNommeLaLigneTireeMemeSiRienNeRougit) {
    ColonnesSource colonnes = kColonnes;
    // Moves the reference point of B from (8, 2) to (5, 1), which is the outline between A and B.
    colonnes.ListBox11[kPremiereQuestion] = "5";
    colonnes.ListBox12[kPremiereQuestion] = "1";
    Carte carte{dessiner(kPlan), TableWilayas(colonnes)};
    FenetreScriptee fenetre{carte.table().ListBox21};
    Generateur generateur;
    Modes modes{carte, fenetre, generateur};

    fenetre.attendre(boiteIntroduction());
    modes.interrogation1Click();
    EXPECT_EQ(test::texte(carte.image()), colorier(kPlan));
    // Courant takes the drawn row even when its point paints nothing, and this is where the names
    // shown after the answer come from.
    EXPECT_EQ(carte.Courant, kPremiereQuestion);

    fenetre.attendre(boiteContinuer(IDNO));
    fenetre.choisir(kPremiereQuestion);
    modes.ListBox21Click();
    // The right row is chosen, yet the verdict is wrong because no region is red. The entry is
    // looked for anywhere in the journal, as its position is not what matters here.
    EXPECT_NE(std::find(fenetre.journal.begin(), fenetre.journal.end(), ecriture(Etiquette::Label8, "réponse fausse")),
              fenetre.journal.end());
    EXPECT_EQ(fenetre.caption(Etiquette::Label10), "Béni-Bas");
    EXPECT_EQ(fenetre.caption(Etiquette::Label11), "2000");
    // This test has no fixture whose TearDown would check the script, so it does so itself.
    EXPECT_TRUE(fenetre.scriptEpuise());
}

}  // namespace
}  // namespace zarkane
