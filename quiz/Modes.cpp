#include "Modes.h"

#include "Series.h"
#include "Textes.h"

#include "textes/Catalogue.h"

#include <string>
#include <utility>

namespace zarkane {

namespace {

constexpr std::uint32_t kBoiteIntroduction = MB_OK | MB_ICONINFORMATION;
constexpr std::uint32_t kBoiteContinuer = MB_YESNO | MB_ICONQUESTION;

// Set while a modal box of the modes is open.
class Ouverte {
public:
    explicit Ouverte(bool& drapeau) : drapeau_(drapeau) { drapeau_ = true; }
    ~Ouverte() { drapeau_ = false; }
    Ouverte(const Ouverte&) = delete;
    Ouverte& operator=(const Ouverte&) = delete;

private:
    bool& drapeau_;
};

}  // namespace

Modes::Modes(Carte& carte, Fenetre& fenetre, Generateur& generateur)
    : carte_(carte),
      fenetre_(fenetre),
      generateur_(generateur),
      exercices_(carte, fenetre, redaction_),
      prochaineSerie_(kPremiereSerie) {}

void Modes::demarrer() { ecrire(Etiquette::Label8, T::ModeApprentissage); }

void Modes::FormMouseDown(std::int32_t x, std::int32_t y) {
    if (boiteOuverte_ || arret_) return;
    if (enExercice()) {
        if (exercices_.enAttente()) {
            exercices_.continuer();
            return;
        }
        // A press on the sea, foreign land or an outline is no answer and changes nothing.
        PointClic = {x, y};
        const std::int32_t ligne = geographie().ligne(PointClic);
        if (ligne >= 0) designer(ligne, PointClic);
        return;
    }
    // In the quiz the answer is a name in the list: a press would show the asked wilaya's name,
    // or move the red to the pressed one and make it the right answer.
    if (Mode == ModeInterrogation) return;
    Appui = true;
    PointClic = {x, y};
    carte_.ColorierWilaya(PointClic);
}

// Where the button comes up does not matter: the press has already chosen the wilaya.
void Modes::FormMouseUp(std::int32_t /*x*/, std::int32_t /*y*/) {
    if (boiteOuverte_ || arret_ || !Appui) return;
    Appui = false;
    afficherWilaya(carte_.Courant);
    fenetre_.ListBox21Select(carte_.Courant);
}

void Modes::ListBox21Click() {
    if (boiteOuverte_ || arret_) return;  // a choice made while a box is open is dropped, not judged
    std::int32_t choisie = -1;
    const std::int32_t lignes = fenetre_.ListBox21Count();
    for (std::int32_t r = 0; r < lignes; ++r)
        if (fenetre_.ListBox21Selected(r)) choisie = r;
    if (choisie < 0) return;
    if (enExercice()) {
        if (exercices_.enAttente()) {
            exercices_.continuer();
            return;
        }
        // In Situer the list names the answer: only the map answers.
        if (exercices_.exercice() == Exercice::Numeros) designer(choisie, carte_.table().pointReference(choisie));
        return;
    }

    const Point reference = carte_.table().pointReference(choisie);
    if (Mode != ModeInterrogation) {
        carte_.ColorierWilaya(reference);
        afficherWilaya(choisie);
        return;
    }

    // Right exactly when the chosen wilaya's reference point lies in the red region.
    if (carte_.canvas().pixel(reference) == clRed) {
        ++NbBon;
        ecrire(Etiquette::Label3, std::to_string(NbBon));
        ecrire(Etiquette::Label8, T::BonneReponse);
    } else {
        ++NbFaux;
        ecrire(Etiquette::Label4, std::to_string(NbFaux));
        ecrire(Etiquette::Label8, T::ReponseFausse);
    }
    afficherWilaya(carte_.Courant);

    const std::int32_t reponse = boite(texte(T::Continuer), kBoiteContinuer);
    if (arret_) return;
    if (reponse == IDYES) {
        PoserQuestion();
        return;
    }
    // The asked wilaya stays red and named.
    Apprentissage1Click();
}

void Modes::Apprentissage1Click() {
    if (boiteOuverte_ || arret_) return;
    quitterExercice();
    changerDeMode(ModeApprentissage, T::ModeApprentissage);
}

void Modes::interrogation1Click() {
    if (boiteOuverte_ || arret_) return;
    quitterExercice();
    changerDeMode(ModeInterrogation, T::ModeInterrogation);
    // One OK button: however the box is closed, the quiz begins.
    boite(texte(T::Introduction), kBoiteIntroduction);
    if (arret_) return;
    PoserQuestion();
}

std::int32_t Modes::boite(std::string_view message, std::uint32_t flags) {
    Ouverte ouverte(boiteOuverte_);
    return fenetre_.MessageBox(std::string(message), std::string(texte(T::ModeInterrogation)), flags);
}

// Label8 is left alone: from the second question on it still shows the last verdict.
void Modes::PoserQuestion() {
    const std::int32_t i = generateur_.tirer(carte_.table().nombre());
    carte_.ColorierWilaya(carte_.table().pointReference(i));
    carte_.Courant = i;
    ecrire(Etiquette::Label10, T::Blanc);
    ecrire(Etiquette::Label11, T::Blanc);
}

void Modes::ecrire(Etiquette label, T id) {
    redaction_.faire(place(label), [this, label, id] { fenetre_.setCaption(label, std::string(texte(id))); });
}

void Modes::ecrire(Etiquette label, std::string valeur) {
    redaction_.faire(place(label), [this, label, valeur = std::move(valeur)] { fenetre_.setCaption(label, valeur); });
}

void Modes::reecrire() {
    redaction_.refaire();
    rafraichirCurseur();
}

// Both modes start with the counts at zero, shown as such.
void Modes::changerDeMode(std::int32_t mode, T ligne) {
    Mode = mode;
    NbBon = 0;
    NbFaux = 0;
    ecrire(Etiquette::Label3, std::to_string(NbBon));
    ecrire(Etiquette::Label4, std::to_string(NbFaux));
    ecrire(Etiquette::Label8, ligne);
    rafraichirCurseur();
}

void Modes::afficherWilaya(std::int32_t r) {
    redaction_.faire(place(Etiquette::Label10), [this, r] {
        fenetre_.afficherLigne(r, fenetre_.nomAffiche(r, carte_.table().nom(r)), carte_.table().codePostal(r));
    });
}

// ---- The exercises

void Modes::Situer1Click() {
    if (boiteOuverte_ || arret_) return;
    commencerExercice(Exercice::Situer, prochaineSerie_);
}

void Modes::Numeros1Click() {
    if (boiteOuverte_ || arret_) return;
    commencerExercice(Exercice::Numeros, prochaineSerie_);
}

void Modes::Serie1Click() {
    if (boiteOuverte_ || arret_) return;
    for (;;) {
        std::optional<std::int32_t> numero;
        {
            Ouverte ouverte(boiteOuverte_);
            numero = fenetre_.DemanderNombre(std::string(texte(T::NumeroSerie)), std::string(texte(T::MenuMode)),
                                             kPremiereSerie, kDerniereSerie, prochaineSerie_);
        }
        if (arret_ || !numero) return;
        if (*numero < kPremiereSerie || *numero > kDerniereSerie) continue;
        prochaineSerie_ = *numero;
        if (enExercice_) commencerExercice(exercices_.exercice(), *numero);
        return;
    }
}

// A series started takes its number, and a menu start takes it again: only a numbered series
// finished (finDeTour) or a number chosen moves the next start on, so that pupils taking turns
// from the menu all get the class's series.
void Modes::commencerExercice(Exercice exercice, std::int32_t numero) {
    enExercice_ = true;
    Mode = ModeApprentissage;
    NbBon = 0;
    NbFaux = 0;
    Appui = false;
    prochaineSerie_ = numero;
    exercices_.commencerSerie(exercice, numero);
    rafraichirCurseur();
}

void Modes::reviser(Exercice exercice, std::vector<std::int32_t> questions) {
    if (boiteOuverte_ || arret_ || questions.empty()) return;
    enExercice_ = true;
    Mode = ModeApprentissage;
    NbBon = 0;
    NbFaux = 0;
    Appui = false;
    exercices_.commencerRevision(exercice, std::move(questions));
    rafraichirCurseur();
}

void Modes::designer(std::int32_t ligne, Point p) {
    if (exercices_.designer(ligne, p)) finDeTour();
}

// The end box, until the learner has chosen what comes next. "Autre série…" cancelled, or
// answered with a number out of range, comes back to it.
void Modes::finDeTour() {
    enum class Suite { Revoir, Suivante, Autre, Reviser, Terminer };
    // What the keeper of the progress adds (a time, a record), said once for the round.
    if (exercices_.tour() == Tour::Serie) prochaineSerie_ = serieSuivante(exercices_.serie());
    std::string bilan = exercices_.bilan();
    if (observateur_) {
        const std::string ajout = observateur_->tourFini(exercices_.exercice(), exercices_.tour(), exercices_.NbBon,
                                                         static_cast<std::int32_t>(exercices_.questions().size()));
        if (!ajout.empty()) bilan += "\n\n" + ajout;
    }
    for (;;) {
        std::vector<std::int32_t> revision;
        if (observateur_) revision = observateur_->revision(exercices_.exercice());
        std::vector<std::string> boutons;
        std::vector<Suite> suites;
        if (!exercices_.erreurs().empty()) {
            boutons.emplace_back(texte(T::RevoirErreurs));
            suites.push_back(Suite::Revoir);
        }
        for (const auto& [libelle, suite] :
             {std::pair{texte(T::SerieSuivante), Suite::Suivante}, std::pair{texte(T::AutreSerie), Suite::Autre},
              std::pair{texte(T::ProgresReviser), Suite::Reviser}, std::pair{texte(T::Terminer), Suite::Terminer}}) {
            // "Réviser" only when a pupil's kept progress has wilayas to revise.
            if (suite == Suite::Reviser && revision.empty()) continue;
            boutons.emplace_back(libelle);
            suites.push_back(suite);
        }
        const std::string titre(nomExercice(exercices_.exercice()));
        std::int32_t reponse;
        {
            Ouverte ouverte(boiteOuverte_);
            reponse = fenetre_.BoiteChoix(bilan, titre, boutons);
        }
        if (arret_) return;
        // Closed without a button: as "Terminer", like any answer but Yes at the quiz's prompt.
        const Suite suite = reponse >= 0 && reponse < static_cast<std::int32_t>(suites.size())
                                ? suites[static_cast<std::size_t>(reponse)]
                                : Suite::Terminer;
        switch (suite) {
        case Suite::Revoir: exercices_.revoirErreurs(); return;
        case Suite::Reviser: reviser(exercices_.exercice(), std::move(revision)); return;
        case Suite::Suivante: commencerExercice(exercices_.exercice(), prochaineSerie_); return;
        case Suite::Autre:
            for (;;) {
                std::optional<std::int32_t> numero;
                {
                    Ouverte ouverte(boiteOuverte_);
                    numero = fenetre_.DemanderNombre(std::string(texte(T::NumeroSerie)), titre, kPremiereSerie,
                                                     kDerniereSerie, prochaineSerie_);
                }
                if (arret_) return;
                if (!numero) break;
                if (*numero >= kPremiereSerie && *numero <= kDerniereSerie) {
                    commencerExercice(exercices_.exercice(), *numero);
                    return;
                }
            }
            continue;
        case Suite::Terminer: Apprentissage1Click(); return;
        }
    }
}

// The panel gets its headings back; when a region is red, its name and code are shown as
// learning shows the wilaya it highlights.
void Modes::quitterExercice() {
    if (!enExercice_) return;
    enExercice_ = false;
    exercices_.quitter();
    const std::int32_t r = carte_.Courant;
    // The list names the same wilaya as the panel.
    if (r >= 0 && r < carte_.table().nombre() && carte_.canvas().pixel(carte_.table().pointReference(r)) == clRed) {
        afficherWilaya(r);
        fenetre_.ListBox21Select(r);
    }
}

// ---- The map's keyboard cursor

const Geographie& Modes::geographie() {
    if (!geographie_) geographie_ = std::make_unique<Geographie>(carte_.image(), carte_.table());
    return *geographie_;
}

void Modes::carteChangee() {
    geographie_.reset();
    Curseur = -1;
    if (curseurVisible_) curseurMontre(true);
}

void Modes::curseurMontre(bool visible) {
    curseurVisible_ = visible;
    if (!visible) {
        fenetre_.montrerCurseur(-1, {});
        return;
    }
    // On the highlighted wilaya when there is one, else where the cursor was left.
    const std::int32_t n = geographie().voisinage().nombre();
    const std::int32_t courant = carte_.Courant;
    const bool courantValide = courant >= 0 && courant < n;
    if (courantValide && carte_.canvas().pixel(geographie().references()[static_cast<std::size_t>(courant)]) == clRed)
        Curseur = courant;
    else if (Curseur < 0 || Curseur >= n)
        Curseur = courantValide ? courant : 0;
    if (n == 0) Curseur = -1;
    fenetre_.montrerCurseur(Curseur, texteCurseur());
}

void Modes::curseurDeplace(Direction direction) {
    if (!curseurVisible_ || boiteOuverte_ || arret_ || Curseur < 0) return;
    const auto& deplacements = geographie().deplacements();
    if (static_cast<std::size_t>(Curseur) < deplacements.size())
        Curseur = deplacements[static_cast<std::size_t>(Curseur)][static_cast<std::size_t>(direction)];
    fenetre_.montrerCurseur(Curseur, texteCurseur());
}

void Modes::curseurAppuie() {
    if (!curseurVisible_ || boiteOuverte_ || arret_ || Curseur < 0) return;
    const Point p = geographie().references()[static_cast<std::size_t>(Curseur)];
    FormMouseDown(p.x, p.y);
    FormMouseUp(p.x, p.y);
}

// In learning, the wilaya's name and code; in Numéros its name (its code would give its number
// away); where a red region or a question asks for the name, only where it lies.
std::string Modes::texteCurseur() {
    if (Curseur < 0) return {};
    const TableWilayas& table = carte_.table();
    const std::string nom = fenetre_.nomAffiche(Curseur, table.nom(Curseur));
    if (enExercice_ && exercices_.exercice() == Exercice::Numeros) return nom;
    if (enExercice_ || Mode == ModeInterrogation) return decrirePlace(geographie().voisinage(), Curseur);
    return formater(T::LecteurNomEtCode, {nom, table.codePostal(Curseur)});
}

void Modes::rafraichirCurseur() {
    if (curseurVisible_) fenetre_.montrerCurseur(Curseur, texteCurseur());
}

}  // namespace zarkane
