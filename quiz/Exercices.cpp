/*
 * Runs a round over a list of rows, with rang_ as the place in it. A right answer leads straight
 * to the next question, a wrong one holds the round in attente_ until continuer(), and the last
 * answer ends it without a wait. Panel texts travel as functions through ecrire() and decrire(),
 * so that they can be run again in another language.
 */
#include "Exercices.h"

#include "Observateur.h"
#include "Series.h"
#include "Textes.h"

#include "textes/Catalogue.h"

#include <iterator>
#include <utility>

namespace zarkane {

std::string_view nomExercice(Exercice exercice) {
    return exercice == Exercice::Situer ? texte(T::Situer) : texte(T::Numeros);
}

namespace {

// Keeps the identifier, not the words: the catalogue is read at each run.
Exercices::Texte texteDe(T id) {
    return [id] { return std::string(texte(id)); };
}
// For text that is the same in every language, such as the counts.
Exercices::Texte valeur(std::string v) {
    return [v = std::move(v)] { return v; };
}

}  // namespace

Exercices::Exercices(Carte& carte, Fenetre& fenetre, Redaction& redaction)
    : carte_(carte), fenetre_(fenetre), redaction_(redaction) {}

void Exercices::commencerSerie(Exercice exercice, std::int32_t numero) {
    exercice_ = exercice;
    serie_ = numero;
    revue_ = false;
    revision_ = false;
    commencerTour(ordreSerie(numero, carte_.table().nombre()));
}

// serie_ keeps its former value here; the texts test revision_ first and so do not use it.
void Exercices::commencerRevision(Exercice exercice, std::vector<std::int32_t> questions) {
    exercice_ = exercice;
    revue_ = false;
    revision_ = true;
    commencerTour(std::move(questions));
}

// The rows are copied out before commencerTour() empties erreurs_. revision_ is left alone, so the
// replay of a revision's mistakes is still worded as a revision, while tour() reports Erreurs
// because it tests revue_ first.
void Exercices::revoirErreurs() {
    std::vector<std::int32_t> questions;
    for (const Erreur& e : erreurs_) questions.push_back(e.demandee);
    revue_ = true;
    commencerTour(std::move(questions));
}

// The callers set exercice_, revue_ and revision_ beforehand, since the labels, the observer and
// the first question all read them.
void Exercices::commencerTour(std::vector<std::int32_t> questions) {
    questions_ = std::move(questions);
    rang_ = 0;
    attente_ = false;
    erreurs_.clear();
    NbBon = 0;
    NbFaux = 0;
    effacerRouge();
    ecrire(Etiquette::Label2, [e = exercice_] { return std::string(nomExercice(e)); });
    ecrire(Etiquette::Label3, valeur(std::to_string(NbBon)));
    ecrire(Etiquette::Label4, valeur(std::to_string(NbFaux)));
    ecrire(Etiquette::Label10, texteDe(T::Blanc));
    ecrire(Etiquette::Label11, texteDe(T::Blanc));
    fenetre_.ListBox21ChoixParValidation(true);
    if (observateur_) observateur_->tourCommence(exercice_, tour());
    poserQuestion({});
}

// Label1 the place in the round, Label8 the question; the last verdict stays in Label10/11.
void Exercices::poserQuestion(const Texte& verdict) {
    // An empty list asks nothing; without this test demandee() would throw from at().
    if (rang_ >= static_cast<std::int32_t>(questions_.size())) return;
    // Captured by value: rang_ will have moved on by the time the text is written again, and the
    // label must still show its own question.
    const Texte place = [serie = serie_, revue = revue_, revision = revision_, q = rang_ + 1,
                         total = static_cast<std::int32_t>(questions_.size())] {
        return revision ? formater(T::QuestionRevision, {std::to_string(q), std::to_string(total)})
                        : texteQuestion(serie, revue, q, total);
    };
    const std::int32_t d = demandee();
    const Texte question = exercice_ == Exercice::Situer ? Texte([this, d] { return texteOuEst(nom(d)); })
                                                         : Texte([d] { return texteWilayaNumero(d + 1); });
    ecrire(Etiquette::Label1, place);
    ecrire(Etiquette::Label8, question);
    // An empty verdict, as at the start of a round, tests false and leaves the question alone.
    decrire([place, question, verdict] {
        const std::string suite = formater(T::Phrases, {place(), question()});
        return verdict ? formater(T::Phrases, {verdict(), suite}) : suite;
    });
}

bool Exercices::designer(std::int32_t ligne, Point p) {
    if (rang_ >= static_cast<std::int32_t>(questions_.size())) return true;
    // Kept in a local because rang_ advances below, while the texts and the observer still need
    // the row just asked.
    const std::int32_t demandee = this->demandee();
    carte_.ColorierWilaya(p);
    // Judged as the quiz judges: right when the asked wilaya's reference point is now red.
    const Point reference = carte_.table().pointReference(demandee);
    // Read only after the colouring: any point of the asked region reddens its reference point
    // too, so p need not be that exact point.
    const bool juste = carte_.canvas().pixel(reference) == clRed;
    if (!juste) carte_.ColorierWilaya(reference);

    if (juste) {
        ++NbBon;
        ecrire(Etiquette::Label3, valeur(std::to_string(NbBon)));
    } else {
        ++NbFaux;
        ecrire(Etiquette::Label4, valeur(std::to_string(NbFaux)));
        erreurs_.push_back({demandee, ligne});
    }
    if (observateur_) observateur_->reponse(exercice_, demandee, ligne, juste);
    // Praise in turn: "Bravo", "Très bien", "Excellent".
    static constexpr T kBravos[] = {T::Bravo1, T::Bravo2, T::Bravo3};
    // NbBon is already raised for a right answer: 1 gives index 0, 2 gives 1, 3 gives 2, 4 gives 0
    // again. Adding 2 rather than taking 1 away keeps the index in range when a first answer is
    // wrong and NbBon is 0.
    const T bravo = kBravos[static_cast<std::size_t>(NbBon + 2) % std::size(kBravos)];
    Texte verdict = juste ? texteDe(bravo) : Texte([this, ligne] { return texteDesigne(nom(ligne)); });
    if (exercice_ == Exercice::Situer) {
        ecrire(Etiquette::Label10, verdict);
    } else {
        const Texte reponse = [this, demandee] { return texteNumeroNom(demandee + 1, nom(demandee)); };
        ecrire(Etiquette::Label10, reponse);
        // A wrong choice says which name was chosen, with its number, beside the right answer.
        ecrire(Etiquette::Label11, juste ? texteDe(bravo) : Texte([this, ligne] {
                   return formater(T::ChoisiExercice, {std::to_string(ligne + 1), nom(ligne)});
               }));
        // The lambda copies the old verdict before the assignment replaces it, so it does not call
        // itself.
        verdict = [verdict, reponse] { return formater(T::VerdictEtReponse, {verdict(), reponse()}); };
    }
    // Advanced before any wait: during attente_, demandee() already names the next question, so
    // the learner's press must go to continuer() and not come back here.
    ++rang_;
    if (rang_ < static_cast<std::int32_t>(questions_.size())) {
        if (juste) {
            // The next question never sits beside the last one's red.
            effacerRouge();
            poserQuestion(verdict);
            return false;
        }
        // The asked wilaya shown and named before anything else is asked.
        attente_ = true;
        verdictAttente_ = verdict;
        const Texte voici = [this, demandee] { return formater(T::VoiciDemandee, {nom(demandee)}); };
        ecrire(Etiquette::Label8, voici);
        ecrire(Etiquette::Label1, texteDe(T::CliquerPourContinuer));
        decrire([verdict, voici] { return formater(T::Phrases, {verdict(), voici()}); });
        return false;
    }
    // After the last answer the red stays on the map; the next commencerTour() clears it.
    decrire([verdict] { return formater(T::Phrase, {verdict()}); });
    return true;
}

void Exercices::continuer() {
    // Does nothing outside a wait, so a stray call cannot ask the question twice.
    if (!attente_) return;
    attente_ = false;
    effacerRouge();
    // The wrong answer's verdict goes with its red: the next question stands alone.
    ecrire(Etiquette::Label10, texteDe(T::Blanc));
    ecrire(Etiquette::Label11, texteDe(T::Blanc));
    poserQuestion(verdictAttente_);
}

// Dropping attente_ makes a later continuer() harmless. The questions, mistakes and counts are
// kept, so bilan() still answers for the round.
void Exercices::quitter() {
    attente_ = false;
    ecrire(Etiquette::Label1, texteDe(T::EnTeteWilayas));
    ecrire(Etiquette::Label2, texteDe(T::EnTeteCodePostal));
    ecrire(Etiquette::Label10, texteDe(T::Blanc));
    ecrire(Etiquette::Label11, texteDe(T::Blanc));
    fenetre_.ListBox21ChoixParValidation(false);
    decrire([] { return std::string(); });
}

std::string Exercices::bilan() const {
    const auto total = static_cast<std::int32_t>(questions_.size());
    std::string resume = revision_
                             ? formaterPluriel(T::BilanRevision, NbBon, {std::to_string(NbBon), std::to_string(total)})
                             : texteBilan(serie_, NbBon, total);
    // Rows count from 0 and wilaya numbers from 1, hence the + 1: row 15 is shown as number 16.
    for (const Erreur& e : erreurs_)
        resume += "\n" + texteErreur(nom(e.demandee), e.demandee + 1, nom(e.designee), e.designee + 1);
    return resume;
}

// The red region cleared as ColorierWilaya clears it, with nothing painted in its place.
void Exercices::effacerRouge() {
    Canvas& canvas = carte_.canvas();
    // Without this test the fill would whiten whatever region holds AncienPoint, even when no red
    // is left there.
    if (canvas.pixel(carte_.AncienPoint) != clRed) return;
    canvas.setBrush(clWhite);
    // Spreads from the point until it meets black, so the region's outline must be closed and
    // black.
    canvas.floodFillBorder(carte_.AncienPoint, clBlack);
}

// The stored function holds this, so the object must outlive any rewriting by redaction_.
void Exercices::ecrire(Etiquette label, Texte texte) {
    redaction_.faire(place(label), [this, label, texte = std::move(texte)] { fenetre_.setCaption(label, texte()); });
}

void Exercices::decrire(Texte texte) {
    redaction_.faire(Redaction::kDescription, [this, texte = std::move(texte)] { fenetre_.decrireExercice(texte()); });
}

// Looked up at each call, so that a text run again gets the name as the window shows it then.
std::string Exercices::nom(std::int32_t ligne) const { return fenetre_.nomAffiche(ligne, carte_.table().nom(ligne)); }

}  // namespace zarkane
