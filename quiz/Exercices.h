#pragma once

#include "Fenetre.h"
#include "Redaction.h"

#include "atlas/Carte.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zarkane {

enum class Exercice { Situer, Numeros };
// A numbered series, the replay of a round's mistakes, or a revision series drawn from the
// pupil's kept progress.
enum class Tour { Serie, Erreurs, Revision };

class Observateur;

// One round of an exercise: a series of different wilayas, or the replay of a round's mistakes.
// It asks, judges and writes the panel; what comes after a round (the end box) is the modes'.
class Exercices {
public:
    // A text made anew in the language in use each time it is written.
    using Texte = std::function<std::string()>;

    struct Erreur {
        std::int32_t demandee = 0;
        std::int32_t designee = 0;
        friend bool operator==(const Erreur&, const Erreur&) = default;
    };

    // What it writes is kept in `redaction`, to be written again in another language.
    Exercices(Carte& carte, Fenetre& fenetre, Redaction& redaction);

    // Series `numero` of `exercice`: no red region, counts at zero, the first question asked.
    void commencerSerie(Exercice exercice, std::int32_t numero);
    // The last round's mistakes asked again, in their order, as a round of their own.
    void revoirErreurs();
    // A revision series of `exercice`: the rows given, in their order.
    void commencerRevision(Exercice exercice, std::vector<std::int32_t> questions);
    // Told of every round and answer; none by default. Not owned.
    void observer(Observateur* o) { observateur_ = o; }
    // The learner designates row `ligne`, through `p`, a point of its region (the reference
    // point when chosen in the list). Right: "✓" and a word of praise, the red cleared and the
    // next question asked. Wrong: the asked region turns red and is named, Label1 says a click
    // goes on, and the round waits (enAttente) until the learner goes on; the verdict is then
    // blanked with the red. Returns true when that answer ends the round.
    bool designer(std::int32_t ligne, Point p);
    // After a wrong answer, until the learner's next press or choice: that goes on to the next
    // question (continuer) and is no answer.
    bool enAttente() const { return attente_; }
    void continuer();
    // Leaves the exercise: the headings back, the panel's exercise texts blanked.
    void quitter();

    // The end box's text: the count, then one line per mistake.
    std::string bilan() const;

    Exercice exercice() const { return exercice_; }
    std::int32_t serie() const { return serie_; }
    bool revue() const { return revue_; }
    bool revision() const { return revision_; }
    Tour tour() const { return revue_ ? Tour::Erreurs : revision_ ? Tour::Revision : Tour::Serie; }
    const std::vector<std::int32_t>& questions() const { return questions_; }
    // Index in questions() of the question waiting for its answer (its size once all are answered).
    std::int32_t rang() const { return rang_; }
    std::int32_t demandee() const { return questions_.at(static_cast<std::size_t>(rang_)); }
    const std::vector<Erreur>& erreurs() const { return erreurs_; }
    std::int32_t NbBon = 0;
    std::int32_t NbFaux = 0;

private:
    void commencerTour(std::vector<std::int32_t> questions);
    void poserQuestion(const Texte& verdict);
    void effacerRouge();
    void ecrire(Etiquette label, Texte texte);
    void decrire(Texte texte);
    std::string nom(std::int32_t ligne) const;

    Carte& carte_;
    Fenetre& fenetre_;
    Redaction& redaction_;
    Exercice exercice_ = Exercice::Situer;
    std::int32_t serie_ = 0;
    bool revue_ = false;
    bool revision_ = false;  // a revision series, or the replay of its mistakes
    Observateur* observateur_ = nullptr;
    std::vector<std::int32_t> questions_;
    std::int32_t rang_ = 0;
    std::vector<Erreur> erreurs_;
    bool attente_ = false;
    Texte verdictAttente_;  // the wrong answer's verdict, said again with the next question
};

std::string_view nomExercice(Exercice exercice);

}  // namespace zarkane
