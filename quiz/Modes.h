#pragma once

#include "Curseur.h"
#include "Exercices.h"
#include "Fenetre.h"
#include "Geographie.h"
#include "Observateur.h"
#include "Redaction.h"
#include "Tirage.h"

#include "atlas/Carte.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {

inline constexpr std::int32_t ModeApprentissage = 0;
inline constexpr std::int32_t ModeInterrogation = 1;

// The behaviour behind the main window's events: learning and quiz modes and the score.
// The map's Courant and AncienPoint live in the Carte.
class Modes {
public:
    Modes(Carte& carte, Fenetre& fenetre, Generateur& generateur = generateurProgramme());

    // Writes the start-up texts ("Mode apprentissage" in Label8).
    void demarrer();

    // While one of the modes' boxes is open the handlers below do nothing: the box is modal,
    // yet an event queued before it opened may still reach the window from its event loop.
    // x, y: the press or release on the map picture, in its pixels.
    // In the quiz (Mode 1, no exercise) a press changes nothing: the map's hint says to choose
    // in the list (texteBulle).
    void FormMouseDown(std::int32_t x, std::int32_t y);
    void FormMouseUp(std::int32_t x, std::int32_t y);
    // Does nothing when no row of ListBox21 is selected.
    void ListBox21Click();
    void Apprentissage1Click();
    void interrogation1Click();
    // A series of the exercise: the number last chosen, or the one after the last numbered
    // series finished in this run (kPremiereSerie at first).
    void Situer1Click();
    void Numeros1Click();
    // "Série n°…": asks the number of the next series started; an exercise running starts
    // again on it at once. Nothing when cancelled.
    void Serie1Click();
    // A revision series of `exercice` asking `questions` (see Observateur); nothing when empty.
    void reviser(Exercice exercice, std::vector<std::int32_t> questions);
    // Told of the exercises' rounds and answers; none by default. Not owned.
    void observer(Observateur* o) {
        observateur_ = o;
        exercices_.observer(o);
    }

    // The map's keyboard cursor, shown while the map has the keyboard focus: it comes on the
    // highlighted wilaya, else where it was left (first on Courant). Enter or Space is
    // a press and release on the cursor's wilaya, at its reference point.
    void curseurMontre(bool visible);
    void curseurDeplace(Direction direction);
    void curseurAppuie();
    std::int32_t Curseur = -1;  // row under the cursor; -1 before the map first had the focus

    // The picture or the table was replaced: regions and neighbours are read again when needed.
    void carteChangee();
    const Geographie& geographie();
    const Exercices& exercices() const { return exercices_; }
    // While an exercise runs its events go to it, whatever Mode holds (learning, 0).
    bool enExercice() const { return enExercice_; }
    // What the map's hint says: "Clicker sur le wilayas", and in the quiz, where a press
    // answers nothing, to choose the red wilaya's name in the list.
    T texteBulle() const { return !enExercice_ && Mode == ModeInterrogation ? T::BulleInterrogation : T::BulleCarte; }
    std::int32_t prochaineSerie() const { return prochaineSerie_; }
    // The run's numbering carried over to modes made afresh (another edition of the map).
    void continuerSeries(std::int32_t prochaine) { prochaineSerie_ = prochaine; }

    std::int32_t Mode = ModeApprentissage;
    std::int32_t NbBon = 0;
    std::int32_t NbFaux = 0;
    bool Appui = false;
    Point PointClic{};

    bool boiteOuverte() const { return boiteOuverte_; }
    // The program is ending: the box open returns, no box opens after it, and every handler
    // does nothing from then on.
    void arreter() { arret_ = true; }
    // The window is shown again after it closed: a run of its own, events handled again.
    void reprendre() { arret_ = false; }
    bool arrete() const { return arret_; }
    // Every label and description the modes wrote, written again in the language now in use.
    void reecrire();

private:
    void PoserQuestion();
    std::int32_t boite(std::string_view texte, std::uint32_t flags);

    void commencerExercice(Exercice exercice, std::int32_t numero);
    void designer(std::int32_t ligne, Point p);
    void finDeTour();
    // Leaves a running exercise for `mode`; nothing when none runs.
    void quitterExercice();
    std::string texteCurseur();
    void rafraichirCurseur();

    void ecrire(Etiquette label, T id);
    void ecrire(Etiquette label, std::string valeur);
    void changerDeMode(std::int32_t mode, T ligne);
    // Name and postal code of row r in Label10 and Label11.
    void afficherWilaya(std::int32_t r);

    Carte& carte_;
    Fenetre& fenetre_;
    Generateur& generateur_;
    bool boiteOuverte_ = false;
    bool arret_ = false;
    Redaction redaction_;
    Exercices exercices_;
    bool enExercice_ = false;
    std::int32_t prochaineSerie_;
    std::unique_ptr<Geographie> geographie_;
    bool curseurVisible_ = false;
    Observateur* observateur_ = nullptr;
};

}  // namespace zarkane
