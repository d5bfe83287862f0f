// The exercises through the scripted window, on the shipped map.
#include "quiz/Modes.h"
#include "quiz/Series.h"

#include "CarteReelle.h"
#include "FenetreScriptee.h"

#include "atlas/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zarkane {
namespace {

using test::choix;
using test::ChoixAttendu;
using test::compterRouges;
using test::ecriture;
using test::FenetreScriptee;
using test::NombreAttendu;

// Rows count from 0 while the texts show row + 1: Oran, row 30, is written "Oran (31)". Oran is
// not in series 1, which lets it serve as the wrong answer there.
constexpr std::int32_t kOran = 30, kTissemsilt = 37;
// Series 1 of the 48 rows: Naâma, M'Sila, Béjaïa, Tipaza, Skikda, Illizi, Ghardaia,
// Constantine, Tissemsilt, Blida.
const std::vector<std::int32_t> kSerie1{44, 27, 5, 41, 20, 32, 46, 24, 37, 8};
// A scripted box answers with the index of a button in this list, so the order must stay that of
// the enum below.
const std::vector<std::string> kBoutons{"Refaire les questions manquées", "Série suivante", "Autre série…", "Terminer"};
const std::vector<std::string> kBoutonsSansErreur{"Série suivante", "Autre série…", "Terminer"};
// Unscoped, so that a name converts to the index a scripted box returns. Without the first button
// the others move down by one: "Série suivante" is 1 here and 0 in the box of a round without
// mistakes.
enum Bouton { Revoir = 0, Suivante = 1, Autre = 2, Terminer = 3 };
// The same buttons in the box of a round without mistakes.
enum BoutonSansErreur { SuivanteSeule = 0, AutreSeule = 1, TerminerSeul = 2 };

// Helpers over the started modes: points to press in a region, a check of what is red, and a way
// to answer the waiting question without knowing which one it is.
class ExercicesCarteReelle : public test::ModesSurCarteReelle {
protected:
    Point reference(std::int32_t r) const { return carte->table().pointReference(r); }
    std::string nom(std::int32_t r) const { return carte->table().nom(r); }
    // A pixel of row r's region other than its reference point.
    Point ailleursDans(std::int32_t r) {
        // Scans from the top left and returns the first pixel of the region that is not the
        // reference point, so that a test shows the whole region answers and not just that point.
        const Geographie& g = modes->geographie();
        for (int y = 0; y < g.hauteur(); ++y)
            for (int x = 0; x < g.largeur(); ++x)
                if (g.ligne({x, y}) == r && !(Point{x, y} == reference(r))) return {x, y};
        // ADD_FAILURE does not stop the test; the reference point is returned so that the caller
        // still has a pixel of the right region.
        ADD_FAILURE() << "row " << r << " has a one-pixel region";
        return reference(r);
    }
    // True when row r's region is red and nothing else is.
    bool seuleRegionRouge(std::int32_t r) {
        // Works by counting: the region's size is the number of labels equal to r, and the whole
        // picture must hold exactly that many red pixels. A second red region would make the total
        // too large, and the red reference point tells which region it is.
        const Geographie& g = modes->geographie();
        std::size_t taille = 0;
        for (std::int32_t e : g.lignes()) taille += e == r;
        return carte->canvas().pixel(reference(r)) == clRed && compterRouges(carte->image()) == taille;
    }
    // Answers the waiting question: right, or by designating `autre`; after a wrong answer, a
    // press on the sea goes on to it first.
    void repondre(bool juste, std::int32_t autre = kOran) {
        // The press that ends the wait also moves on to the next question, so demandee() must be
        // read after it. `autre` must differ from the asked row, or an answer meant as wrong would
        // be right.
        if (modes->exercices().enAttente()) presser({1, 1});
        const std::int32_t demandee = modes->exercices().demandee();
        presser(reference(juste ? demandee : autre));
    }
};

TEST_F(ExercicesCarteReelle, LaPremiereSerieDuLancementEstLaSerieUn) {
    presser(reference(kOran));  // learning leaves Oran red
    fenetre->vider();
    modes->Situer1Click();
    // The journal keeps the order of the writes: exercise name, both counters back to 0, the two
    // feedback labels blanked with a space, then the question. The description below joins the two
    // question labels into one sentence.
    EXPECT_EQ(fenetre->journal, (std::vector<std::string>{
                                    ecriture(Etiquette::Label2, "Situer sur la carte"),
                                    ecriture(Etiquette::Label3, "0"),
                                    ecriture(Etiquette::Label4, "0"),
                                    ecriture(Etiquette::Label10, " "),
                                    ecriture(Etiquette::Label11, " "),
                                    ecriture(Etiquette::Label1, "Série 1 — question 1 sur 10"),
                                    ecriture(Etiquette::Label8, "Où est Naâma ?"),
                                }));
    EXPECT_EQ(modes->exercices().questions(), kSerie1);
    EXPECT_EQ(compterRouges(carte->image()), 0u) << "a series starts with no region red";
    EXPECT_TRUE(fenetre->choixParValidation);
    EXPECT_EQ(fenetre->descriptions.back(), "Série 1 — question 1 sur 10. Où est Naâma ?");
    EXPECT_EQ(modes->prochaineSerie(), 1) << "until the series is finished";
}

// The next question comes on a map with nothing red: never beside the last answer's red.
TEST_F(ExercicesCarteReelle, UneBonneReponseEstSalueeEtLaQuestionSuivanteVientSurUneCarteSansRouge) {
    modes->Situer1Click();
    fenetre->vider();
    // Pressed away from the reference point: any pixel of the asked region counts.
    presser(ailleursDans(kSerie1[0]));
    EXPECT_EQ(compterRouges(carte->image()), 0u);
    EXPECT_EQ(fenetre->journal, (std::vector<std::string>{
                                    ecriture(Etiquette::Label3, "1"),
                                    ecriture(Etiquette::Label10, "✓ Bravo"),
                                    ecriture(Etiquette::Label1, "Série 1 — question 2 sur 10"),
                                    ecriture(Etiquette::Label8, "Où est M'Sila ?"),
                                }));
    // The verdict comes before the new question in the same description, since both changes happen
    // on a single press.
    EXPECT_EQ(fenetre->descriptions.back(), "✓ Bravo. Série 1 — question 2 sur 10. Où est M'Sila ?");
    EXPECT_EQ(fenetre->selection(), std::nullopt) << "the list is left alone";
    // The praise changes from one right answer to the next.
    repondre(true);
    EXPECT_EQ(caption(Etiquette::Label10), "✓ Très bien");
    repondre(true);
    EXPECT_EQ(caption(Etiquette::Label10), "✓ Excellent");
    repondre(true);
    // There are three praises in turn, so the fourth right answer is back at the first.
    EXPECT_EQ(caption(Etiquette::Label10), "✓ Bravo");
}

// The asked wilaya is shown red and named, and nothing else is asked until the pupil goes on;
// that press is no answer, wherever it is.
TEST_F(ExercicesCarteReelle, UneMauvaiseReponseMontreEtNommeLaDemandeeAvantLaSuivante) {
    modes->Situer1Click();
    fenetre->vider();
    presser(ailleursDans(kOran));
    EXPECT_TRUE(seuleRegionRouge(kSerie1[0]));
    // The current row is the asked one, not the one pressed, and it is also the red one.
    EXPECT_EQ(carte->Courant, kSerie1[0]);
    EXPECT_TRUE(modes->exercices().enAttente());
    EXPECT_EQ(fenetre->journal, (std::vector<std::string>{
                                    ecriture(Etiquette::Label4, "1"),
                                    ecriture(Etiquette::Label10, "✗ Vous avez désigné Oran"),
                                    ecriture(Etiquette::Label8, "Ici : Naâma"),
                                    ecriture(Etiquette::Label1, "Cliquez pour continuer"),
                                }));
    // Unlike the labels, the description leaves out the "Cliquez pour continuer" line.
    EXPECT_EQ(fenetre->descriptions.back(), "✗ Vous avez désigné Oran. Ici : Naâma");

    fenetre->vider();
    presser(reference(kSerie1[1]));  // M'Sila, the next asked: not taken as its answer
    EXPECT_FALSE(modes->exercices().enAttente());
    EXPECT_EQ(compterRouges(carte->image()), 0u);
    // The press was on the right region for question 2, yet the count of right answers stays at 0:
    // a press that ends the wait is used up by it.
    EXPECT_EQ(modes->exercices().NbBon, 0);
    // The verdict goes with the red: it stays under no other question.
    EXPECT_EQ(fenetre->journal, (std::vector<std::string>{
                                    ecriture(Etiquette::Label10, " "),
                                    ecriture(Etiquette::Label11, " "),
                                    ecriture(Etiquette::Label1, "Série 1 — question 2 sur 10"),
                                    ecriture(Etiquette::Label8, "Où est M'Sila ?"),
                                }));
    // The labels were blanked, but the description still opens with the last verdict, followed by
    // the new question.
    EXPECT_EQ(fenetre->descriptions.back(), "✗ Vous avez désigné Oran. Série 1 — question 2 sur 10. Où est M'Sila ?");
}

struct CasNonReponse {
    const char* nom;
    Point point;
};

void PrintTo(const CasNonReponse& c, std::ostream* os) { *os << c.nom; }

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class NonReponse : public ExercicesCarteReelle, public ::testing::WithParamInterface<CasNonReponse> {};

// The last answer's feedback stays; the question waits.
TEST_P(NonReponse, NeChangeRien) {
    modes->Situer1Click();
    // One right answer first, so that there is feedback to keep and the rank is 1. After a wrong
    // one the exercise would be waiting, and a press at these points would go on to the next
    // question.
    repondre(true);
    const Bitmap avant = carte->image();
    fenetre->vider();
    const Point p = GetParam().point;
    presser(p);
    EXPECT_TRUE(fenetre->journal.empty());
    EXPECT_TRUE(carte->image() == avant);
    // The rank counts from 0: 1 means that question 2 is still being asked.
    EXPECT_EQ(modes->exercices().rang(), 1);
    EXPECT_EQ(modes->exercices().NbBon, 1);
}

INSTANTIATE_TEST_SUITE_P(Points, NonReponse,
                         ::testing::Values(CasNonReponse{"Mer", {1, 1}}, CasNonReponse{"PaysVoisin", {20, 200}},
                                           CasNonReponse{"Contour", {0, 0}}, CasNonReponse{"PixelBlancIsole", {20, 5}},
                                           CasNonReponse{"MarqueJaune", {283, 22}},
                                           CasNonReponse{"HorsDeLImage", {600, 10}}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The row clicked is the right one, so the click is ignored because it comes from the list, not
// because it is wrong.
TEST_F(ExercicesCarteReelle, LaListeNeRepondJamaisAOuEst) {
    modes->Situer1Click();
    fenetre->vider();
    cliquer(kSerie1[0]);
    EXPECT_TRUE(fenetre->journal.empty());
    EXPECT_EQ(modes->exercices().rang(), 0);
}

TEST_F(ExercicesCarteReelle, LaBoiteDeFinCompteEtListeLesErreurs) {
    modes->Situer1Click();
    for (int i = 0; i < 10; ++i) {
        // The box is scripted just before the tenth answer, the one that must open it. Answers 2
        // and 8, counted from 0, are wrong, which leaves 8 right out of 10; the mistakes are
        // listed in the order asked, each with the row that was pressed.
        if (i == 9)
            fenetre->attendre(
                ChoixAttendu{"Série 1 : 8 bonnes réponses sur 10.\n"
                             "Béjaïa (6) : vous avez désigné Oran (31)\n"
                             "Tissemsilt (38) : vous avez désigné Tlemcen (13)",
                             "Situer sur la carte", kBoutons, Terminer});
        repondre(i != 2 && i != 8, i == 8 ? 12 : kOran);
    }
    EXPECT_TRUE(fenetre->scriptEpuise());
    EXPECT_FALSE(modes->enExercice());
}

TEST_F(ExercicesCarteReelle, LesErreursRejoueesDansLeurOrdreEnUnTourAPart) {
    modes->Situer1Click();
    fenetre->attendre(
        ChoixAttendu{"Série 1 : 8 bonnes réponses sur 10.\n"
                     "Béjaïa (6) : vous avez désigné Oran (31)\n"
                     "Tissemsilt (38) : vous avez désigné Oran (31)",
                     "Situer sur la carte", kBoutons, Revoir});
    // The tenth answer opens the box and its scripted button starts the replay at once, so after
    // this loop the first missed question is already waiting and both counters are back at 0.
    for (int i = 0; i < 10; ++i) repondre(i != 2 && i != 8);
    EXPECT_EQ(modes->exercices().questions(), (std::vector<std::int32_t>{5, kTissemsilt}));
    EXPECT_EQ(caption(Etiquette::Label1), "Série 1, erreurs — question 1 sur 2");
    EXPECT_EQ(caption(Etiquette::Label8), "Où est Béjaïa ?");
    EXPECT_EQ(caption(Etiquette::Label3), "0");
    EXPECT_EQ(caption(Etiquette::Label4), "0");
    EXPECT_EQ(compterRouges(carte->image()), 0u);

    // Wrong again on Béjaïa: that round's box offers to replay that one mistake.
    fenetre->attendre(ChoixAttendu{"Série 1 : 1 bonne réponse sur 2.\nBéjaïa (6) : vous avez désigné Alger (16)",
                                   "Situer sur la carte", kBoutons, Revoir});
    // Row 15 is Alger, shown as 16. The next call first presses the sea to leave the wait, then
    // answers Tissemsilt, which ends the round of two with one mistake to replay.
    repondre(false, 15);
    repondre(true);
    EXPECT_EQ(modes->exercices().questions(), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(caption(Etiquette::Label1), "Série 1, erreurs — question 1 sur 1");

    fenetre->attendre(
        ChoixAttendu{"Série 1 : 1 bonne réponse sur 1.", "Situer sur la carte", kBoutonsSansErreur, SuivanteSeule});
    // The one-question round ends without a mistake, so its box has the shorter button list and
    // index 0 is "Série suivante".
    repondre(true);
    EXPECT_EQ(modes->exercices().serie(), 2) << "the replay takes no number";
    EXPECT_EQ(modes->exercices().questions(), ordreSerie(2, 48));
}

TEST_F(ExercicesCarteReelle, SansErreurPasDeBoutonRevoir) {
    modes->Situer1Click();
    // With no mistake the list of buttons starts at "Série suivante"; choosing it starts series 2
    // with the counters and the map cleared.
    fenetre->attendre(
        ChoixAttendu{"Série 1 : 10 bonnes réponses sur 10.", "Situer sur la carte", kBoutonsSansErreur, SuivanteSeule});
    for (int i = 0; i < 10; ++i) repondre(true);
    EXPECT_EQ(modes->exercices().serie(), 2);
    EXPECT_EQ(caption(Etiquette::Label1), "Série 2 — question 1 sur 10");
    EXPECT_EQ(caption(Etiquette::Label3), "0");
    EXPECT_EQ(compterRouges(carte->image()), 0u);
}

TEST_F(ExercicesCarteReelle, AucuneBonneReponseAuSingulier) {
    modes->Numeros1Click();
    std::string texte = "Série 1 : 0 bonne réponse sur 10.";
    // Every question is missed, so the box lists all ten in the order asked, each line with the
    // number row + 1.
    for (std::int32_t r : kSerie1)
        texte += "\n" + nom(r) + " (" + std::to_string(r + 1) + ") : vous avez désigné Oran (31)";
    fenetre->attendre(ChoixAttendu{texte, "Numéros des wilayas", kBoutons, -1});
    // No press follows the tenth mistake: the last answer opens the box at once even when it is
    // wrong, without waiting for the pupil to go on.
    for (int i = 0; i < 10; ++i) repondre(false);
}

TEST_F(ExercicesCarteReelle, AutreSerieParNumeroAnnulerRevientALaBoite) {
    modes->Situer1Click();
    // The same box is scripted twice because cancelling the number request brings it back. The
    // second time, 0 and 1000 fall outside 1 to 999 and are asked again, until 999 is accepted.
    // All of this happens within the tenth answer.
    const ChoixAttendu fin{"Série 1 : 10 bonnes réponses sur 10.", "Situer sur la carte", kBoutonsSansErreur,
                           AutreSeule};
    fenetre->attendre(fin);
    fenetre->attendre(NombreAttendu{"Situer sur la carte", std::nullopt});
    fenetre->attendre(fin);
    fenetre->attendre(NombreAttendu{"Situer sur la carte", 0});
    fenetre->attendre(NombreAttendu{"Situer sur la carte", 1000});
    fenetre->attendre(NombreAttendu{"Situer sur la carte", 999});
    for (int i = 0; i < 10; ++i) repondre(true);
    EXPECT_TRUE(fenetre->scriptEpuise());
    EXPECT_EQ(modes->exercices().serie(), 999);
    EXPECT_EQ(modes->exercices().questions(), ordreSerie(999, 48));
    EXPECT_EQ(caption(Etiquette::Label1), "Série 999 — question 1 sur 10");
    EXPECT_EQ(modes->prochaineSerie(), 999) << "the number chosen, until its series is finished";
    // The last argument in the journal entry is the number proposed: 2, because series 1 has just
    // been finished when the box opens.
    const std::vector<std::string> j = fenetre->journal;
    EXPECT_NE(
        std::find(j.begin(), j.end(),
                  "DemanderNombre(\"Numéro de la série (1 à 999) :\", \"Situer sur la carte\", 1, 999, 2) -> annulé"),
        j.end());
}

TEST_F(ExercicesCarteReelle, TerminerRevientEnApprentissage) {
    modes->Situer1Click();
    fenetre->attendre(
        ChoixAttendu{"Série 1 : 10 bonnes réponses sur 10.", "Situer sur la carte", kBoutonsSansErreur, TerminerSeul});
    // The journal is emptied after nine answers, so what it holds afterwards comes from the last
    // answer, the box and the return to learning.
    for (int i = 0; i < 9; ++i) repondre(true);
    fenetre->vider();
    repondre(true);
    EXPECT_FALSE(modes->enExercice());
    EXPECT_EQ(modes->Mode, ModeApprentissage);
    EXPECT_EQ(caption(Etiquette::Label8), "Mode apprentissage");
    EXPECT_EQ(caption(Etiquette::Label1), "Wilayas (département)");
    EXPECT_EQ(caption(Etiquette::Label2), "Code postal");
    EXPECT_EQ(caption(Etiquette::Label3), "0");
    EXPECT_EQ(caption(Etiquette::Label4), "0");
    // The last answer stays red and is named as learning names it.
    EXPECT_TRUE(seuleRegionRouge(kSerie1[9]));
    EXPECT_EQ(caption(Etiquette::Label10), "Blida");
    // In these cases the postal code is the wilaya's number times 1000: Blida is row 8, number 9,
    // hence 9000.
    EXPECT_EQ(caption(Etiquette::Label11), "9000");
    EXPECT_FALSE(fenetre->choixParValidation);
    EXPECT_EQ(fenetre->descriptions.back(), "");
    // Learning again: a list click highlights.
    cliquer(kOran);
    EXPECT_TRUE(seuleRegionRouge(kOran));
}

TEST_F(ExercicesCarteReelle, NumerosDemandesParNumeroRepondusDansLaListe) {
    modes->Numeros1Click();
    EXPECT_EQ(caption(Etiquette::Label2), "Numéros des wilayas");
    EXPECT_EQ(caption(Etiquette::Label8), "Wilaya n° 45 ?");
    EXPECT_EQ(compterRouges(carte->image()), 0u) << "the asked region is not shown";
    fenetre->vider();
    // Row 44 is number 45, the one asked. In this exercise a list click is an answer, whereas
    // Situer ignores it.
    cliquer(44);
    EXPECT_EQ(compterRouges(carte->image()), 0u);
    EXPECT_EQ(fenetre->journal, (std::vector<std::string>{
                                    ecriture(Etiquette::Label3, "1"),
                                    ecriture(Etiquette::Label10, "45 : Naâma"),
                                    ecriture(Etiquette::Label11, "✓ Bravo"),
                                    ecriture(Etiquette::Label1, "Série 1 — question 2 sur 10"),
                                    ecriture(Etiquette::Label8, "Wilaya n° 28 ?"),
                                }));
    EXPECT_EQ(fenetre->descriptions.back(), "✓ Bravo, 45 : Naâma. Série 1 — question 2 sur 10. Wilaya n° 28 ?");
    cliquer(kOran);
    // The asked row 27, number 28, turns red, not the chosen Oran. The labels trade places
    // compared with Situer: Label10 names the asked wilaya and Label11 carries the verdict.
    EXPECT_TRUE(seuleRegionRouge(27));
    EXPECT_EQ(caption(Etiquette::Label10), "28 : M'Sila");
    EXPECT_EQ(caption(Etiquette::Label11), "✗ Vous avez choisi 31 — Oran");
    EXPECT_EQ(caption(Etiquette::Label8), "Ici : M'Sila");
    EXPECT_EQ(caption(Etiquette::Label1), "Cliquez pour continuer");
    cliquer(kOran);  // goes on, and is no answer
    EXPECT_EQ(modes->exercices().NbFaux, 1);
    // The wording differs from the label: "désigné" here, "choisi" with the number there. The next
    // question is row 5, hence number 6.
    EXPECT_EQ(fenetre->descriptions.back(),
              "✗ Vous avez désigné Oran, 28 : M'Sila. Série 1 — question 3 sur 10. Wilaya n° 6 ?");
}

// On the map the answer is the pressed region, as in Situer; the asked one ends red.
TEST_F(ExercicesCarteReelle, NumerosRepondusSurLaCarte) {
    modes->Numeros1Click();
    presser(ailleursDans(kOran));
    EXPECT_TRUE(seuleRegionRouge(44));
    EXPECT_EQ(caption(Etiquette::Label10), "45 : Naâma");
    EXPECT_EQ(caption(Etiquette::Label11), "✗ Vous avez choisi 31 — Oran");
    // The same press on the sea has two effects in this test: here a wrong answer is waiting, so
    // it goes on; after the right answer below nothing waits, and it is ignored.
    presser({1, 1});  // goes on
    presser(ailleursDans(27));
    EXPECT_EQ(compterRouges(carte->image()), 0u);
    EXPECT_EQ(caption(Etiquette::Label11), "✓ Bravo");
    presser({1, 1});  // the sea: no answer
    EXPECT_EQ(modes->exercices().rang(), 2);
}

// A whole class on "série 3" from the start: the number chosen first, then the exercise; chosen
// during a series, it starts again on that number. Out of range is asked again, cancel keeps all.
TEST_F(ExercicesCarteReelle, UneSerieChoisieParSonNumero) {
    // 0 is out of range, so the request comes a second time and takes 3. Outside a series the
    // choice sets the number and starts nothing.
    fenetre->attendre(NombreAttendu{"Mode", 0});
    fenetre->attendre(NombreAttendu{"Mode", 3});
    modes->Serie1Click();
    EXPECT_FALSE(modes->enExercice());
    EXPECT_EQ(modes->prochaineSerie(), 3);
    modes->Situer1Click();
    EXPECT_EQ(modes->exercices().serie(), 3);
    EXPECT_EQ(modes->exercices().questions(), ordreSerie(3, 48));

    repondre(true);
    // The series under way has one right answer; choosing 5 drops it and starts again at rank 0,
    // in the same exercise.
    fenetre->attendre(NombreAttendu{"Mode", 5});
    modes->Serie1Click();
    EXPECT_EQ(modes->exercices().serie(), 5);
    EXPECT_EQ(modes->exercices().rang(), 0);
    EXPECT_EQ(caption(Etiquette::Label1), "Série 5 — question 1 sur 10");

    // Cancelling leaves both the running series and the next number at 5.
    fenetre->attendre(NombreAttendu{"Mode", std::nullopt});
    modes->Serie1Click();
    EXPECT_EQ(modes->exercices().serie(), 5);
    EXPECT_EQ(modes->prochaineSerie(), 5);
    EXPECT_TRUE(fenetre->scriptEpuise());
}

// Pupils taking turns start from the menu on the class's series: a start does not move the
// number on; a numbered series finished does (after the last number comes the first).
TEST_F(ExercicesCarteReelle, SeulUneSerieFinieAvanceLeNumero) {
    modes->Situer1Click();
    // Series 1 of Situer is dropped here without being finished, and the switch to learning drops
    // Numéros in the same way, so the next start still finds number 1.
    modes->Numeros1Click();
    EXPECT_EQ(modes->exercices().serie(), 1);
    EXPECT_EQ(modes->exercices().exercice(), Exercice::Numeros);
    EXPECT_EQ(caption(Etiquette::Label3), "0");
    modes->Apprentissage1Click();
    modes->Situer1Click();
    EXPECT_EQ(modes->exercices().serie(), 1);
    fenetre->attendre(
        ChoixAttendu{"Série 1 : 10 bonnes réponses sur 10.", "Situer sur la carte", kBoutonsSansErreur, TerminerSeul});
    for (int i = 0; i < 10; ++i) repondre(true);
    EXPECT_FALSE(modes->enExercice());
    modes->Situer1Click();
    EXPECT_EQ(modes->exercices().serie(), 2);
    EXPECT_EQ(modes->exercices().questions(), ordreSerie(2, 48));

    // Chosen while series 2 is running, 999 replaces it at once, so the ten answers below finish
    // series 999 and the number wraps round to 1.
    fenetre->attendre(NombreAttendu{"Mode", 999});
    modes->Serie1Click();
    fenetre->attendre(ChoixAttendu{"Série 999 : 10 bonnes réponses sur 10.", "Situer sur la carte", kBoutonsSansErreur,
                                   TerminerSeul});
    for (int i = 0; i < 10; ++i) repondre(true);
    EXPECT_EQ(modes->prochaineSerie(), 1);
    EXPECT_TRUE(fenetre->scriptEpuise());
}

TEST_F(ExercicesCarteReelle, LeMenuApprentissageEnCoursDeSerieLaQuitte) {
    modes->Situer1Click();
    // Leaves the exercise waiting after a mistake with Naâma shown red. Going back to learning
    // must end that wait too, or the press on Oran below would be taken as the one that goes on.
    repondre(false);
    modes->Apprentissage1Click();
    EXPECT_FALSE(modes->enExercice());
    EXPECT_EQ(caption(Etiquette::Label8), "Mode apprentissage");
    EXPECT_EQ(caption(Etiquette::Label1), "Wilayas (département)");
    EXPECT_EQ(caption(Etiquette::Label10), nom(kSerie1[0]));
    presser(reference(kOran));  // a press is learning's again
    EXPECT_EQ(caption(Etiquette::Label10), "Oran");
    EXPECT_EQ(fenetre->selection(), kOran);
}

TEST_F(ExercicesCarteReelle, LeMenuInterrogationEnCoursDeSeriePoseSaPremiereQuestion) {
    modes->Situer1Click();
    repondre(true);
    // The quiz opens its introduction box before the first question, so the box must be scripted
    // before the menu click.
    fenetre->attendre(test::boiteIntroduction());
    modes->interrogation1Click();
    EXPECT_FALSE(modes->enExercice());
    EXPECT_EQ(modes->Mode, ModeInterrogation);
    // Tissemsilt, row 37, is the first draw of a generator still in its starting state: the series
    // before it used none of its numbers.
    EXPECT_TRUE(seuleRegionRouge(kTissemsilt));
    EXPECT_EQ(caption(Etiquette::Label1), "Wilayas (département)");
    EXPECT_EQ(caption(Etiquette::Label10), " ");
    EXPECT_FALSE(fenetre->choixParValidation);
}

// The quiz's draw is the program's own: any number of series leaves its sequence as it was.
TEST_F(ExercicesCarteReelle, LeTirageDeLInterrogationIntactApresLesSeries) {
    // Plays one quiz of 17 questions and returns the rows asked. Clicking the current row is the
    // right answer; the box after each question is answered Yes 16 times, then No to stop.
    const auto dixSeptQuestions = [this] {
        std::vector<std::int32_t> vues;
        fenetre->attendre(test::boiteIntroduction());
        modes->interrogation1Click();
        for (int i = 0; i < 17; ++i) {
            vues.push_back(carte->Courant);
            fenetre->attendre(test::boiteContinuer(i < 16 ? IDYES : IDNO));
            cliquer(carte->Courant);
        }
        return vues;
    };
    // A fresh generator gives the expected sequence: 17 draws among the 48 rows.
    Generateur temoin;
    std::vector<std::int32_t> attendues;
    for (int i = 0; i < 17; ++i) attendues.push_back(temoin.tirer(48));

    // Series 1 of Situer with two mistakes, their replay, then series 2 of Numéros, another
    // series by number, and series 4 left in the middle.
    modes->Situer1Click();
    fenetre->attendre(ChoixAttendu{std::nullopt, "Situer sur la carte", kBoutons, Revoir});
    fenetre->attendre(ChoixAttendu{std::nullopt, "Situer sur la carte", kBoutonsSansErreur, SuivanteSeule});
    // Ten answers of series 1 with two mistakes, then two right ones for the replay (i = 10 and
    // 11), so the second box has no mistake left and the shorter button list.
    for (int i = 0; i < 12; ++i) repondre(i != 3 && i != 7);
    modes->Numeros1Click();
    fenetre->attendre(ChoixAttendu{std::nullopt, "Numéros des wilayas", kBoutons, Autre});
    fenetre->attendre(NombreAttendu{"Numéros des wilayas", 17});
    // Five answers out of ten are wrong, the last one included, so the box offers all four buttons
    // and "Autre" leads to the number request.
    for (int i = 0; i < 10; ++i) repondre(i % 2 == 0);
    EXPECT_EQ(modes->exercices().serie(), 17);
    modes->curseurMontre(true);
    modes->curseurDeplace(Direction::Bas);
    modes->curseurAppuie();
    // Compares the state itself, so a draw made anywhere above would show even before the quiz is
    // played.
    EXPECT_EQ(generateur.etat(), Generateur::kEtatDepart);
    fenetre->vider();
    EXPECT_EQ(dixSeptQuestions(), attendues);
}

TEST_F(ExercicesCarteReelle, BoiteOuverteIgnoreLesEvenementsDeLaFenetre) {
    modes->Situer1Click();
    // The function given last runs while the box is open and sends it presses, list clicks, menu
    // clicks and cursor keys. It empties the journal first, because the tenth answer has already
    // written to it.
    fenetre->attendre(ChoixAttendu{"Série 1 : 10 bonnes réponses sur 10.", "Situer sur la carte", kBoutonsSansErreur,
                                   TerminerSeul, [this] {
                                       const Bitmap avant = carte->image();
                                       fenetre->vider();
                                       presser(reference(kOran));
                                       cliquer(kOran);
                                       modes->Situer1Click();
                                       modes->Apprentissage1Click();
                                       modes->curseurMontre(true);
                                       modes->curseurAppuie();
                                       EXPECT_TRUE(carte->image() == avant);
                                       EXPECT_TRUE(fenetre->journal.empty());
                                   }});
    for (int i = 0; i < 10; ++i) repondre(true);
    EXPECT_EQ(modes->prochaineSerie(), 2);
}

// ---- The map's keyboard cursor

TEST_F(ExercicesCarteReelle, LeCurseurDitNomEtCodeEnApprentissageSeulement) {
    modes->curseurMontre(true);
    EXPECT_EQ(fenetre->curseur, 0) << "starts on the current wilaya";
    EXPECT_EQ(fenetre->texteCurseur, "Adrar, code postal 1000");
    modes->curseurDeplace(Direction::Haut);
    // Which row lies above depends on the geography, so the row is read back and checked to border
    // row 0.
    const std::int32_t r = modes->Curseur;
    EXPECT_TRUE(modes->geographie().voisinage().bordent(0, r));
    EXPECT_EQ(fenetre->texteCurseur, nom(r) + ", code postal " + carte->table().codePostal(r));

    modes->Situer1Click();
    // The text changes as soon as the exercise starts, without a cursor move. In Situer the name
    // would be the answer, so the place is described instead.
    EXPECT_EQ(fenetre->texteCurseur, decrirePlace(modes->geographie().voisinage(), r));
    for (Direction d : {Direction::Droite, Direction::Bas, Direction::Gauche, Direction::Haut, Direction::Haut}) {
        modes->curseurDeplace(d);
        EXPECT_EQ(fenetre->texteCurseur.find(nom(modes->Curseur)), std::string::npos) << fenetre->texteCurseur;
    }
    modes->Numeros1Click();
    // Here the question gives a number, so the name may be said, but not the postal code: 1000 for
    // number 1 would give the number away.
    EXPECT_EQ(fenetre->texteCurseur, nom(modes->Curseur));
    fenetre->attendre(test::boiteIntroduction());
    modes->interrogation1Click();
    EXPECT_EQ(fenetre->texteCurseur, decrirePlace(modes->geographie().voisinage(), modes->Curseur));

    modes->curseurMontre(false);
    EXPECT_EQ(fenetre->curseur, -1);
    modes->curseurDeplace(Direction::Bas);
    EXPECT_EQ(fenetre->curseur, -1) << "no cursor moves while the map has no focus";
}

TEST_F(ExercicesCarteReelle, UnAppuiDuCurseurRepondAOuEst) {
    modes->Situer1Click();
    modes->curseurMontre(true);
    // Walk the cursor to the asked wilaya through the arrows' graph, by the shortest way.
    const std::int32_t cible = modes->exercices().demandee();
    // A breadth-first search: table[row][arrow] is the row an arrow leads to, and its value is
    // used directly as an index, so each entry must be a row of the table.
    const auto table = tableDeplacements(modes->geographie().voisinage());
    std::vector<std::pair<std::int32_t, int>> venue(table.size(), {-1, 0});  // previous row, arrow
    std::vector<std::int32_t> file{modes->Curseur};
    // The start is its own previous row, which marks it as seen; -1 means not reached yet.
    venue[static_cast<std::size_t>(modes->Curseur)] = {modes->Curseur, 0};
    // The queue grows during the loop, so it is walked by index: push_back may move the elements
    // and would invalidate iterators.
    for (std::size_t i = 0; i < file.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const std::int32_t s = table[static_cast<std::size_t>(file[i])][static_cast<std::size_t>(d)];
            if (venue[static_cast<std::size_t>(s)].first >= 0) continue;
            venue[static_cast<std::size_t>(s)] = {file[i], d};
            file.push_back(s);
        }
    // Must stop the test: with no way found, the walk back below would use -1 as an index.
    ASSERT_GE(venue[static_cast<std::size_t>(cible)].first, 0) << "no arrows lead to row " << cible;
    std::vector<int> fleches;
    // Goes back from the target to the start, putting each arrow at the front so that the list
    // ends up in the order to press.
    for (std::int32_t r = cible; r != modes->Curseur; r = venue[static_cast<std::size_t>(r)].first)
        fleches.insert(fleches.begin(), venue[static_cast<std::size_t>(r)].second);
    // Arrow d of the table is taken as the Direction of the same value; the check that follows
    // fails if the two orders, or the table and the cursor's real moves, disagree.
    for (int d : fleches) modes->curseurDeplace(static_cast<Direction>(d));
    ASSERT_EQ(modes->Curseur, cible);
    modes->curseurAppuie();
    EXPECT_EQ(modes->exercices().NbBon, 1);
    EXPECT_EQ(compterRouges(carte->image()), 0u) << "the next question comes on a map with nothing red";
}

TEST_F(ExercicesCarteReelle, UnAppuiDuCurseurColorieEnApprentissage) {
    modes->curseurMontre(true);
    // The cursor is still on row 0, where it started. In learning its press does what a press on
    // the map does: the region turns red, the labels name it and the list selects it.
    modes->curseurAppuie();
    EXPECT_TRUE(seuleRegionRouge(0));
    EXPECT_EQ(caption(Etiquette::Label10), "Adrar");
    EXPECT_EQ(caption(Etiquette::Label11), "1000");
    EXPECT_EQ(fenetre->selection(), 0);
}

}  // namespace
}  // namespace zarkane
