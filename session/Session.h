#pragma once

#include "Ecran.h"

#include "atlas/Carte.h"
#include "atlas/Editions.h"
#include "progres/Conservation.h"
#include "quiz/Modes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {

// The program both shells show: the map picture (the state), the modes, the edition, the names
// shown, and what a screen reader hears. A shell reports its user's events here and draws what
// its Ecran is told; it never works a row or a text out again from what it shows.
class Session {
public:
    // `source`: the 48 edition's columns (the shipped table unless a test gives another).
    Session(Ecran& ecran, Bitmap carte, const ColonnesSource& source = tableLivree(),
            Generateur& generateur = generateurProgramme());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The start-up texts; the list filled.
    void demarrer();

    // Events. x, y: map pixels of the 1× picture.
    void presse(std::int32_t x, std::int32_t y);
    void relache(std::int32_t x, std::int32_t y);
    // The user chose row r of the list (-1: none).
    void choisir(std::int32_t r);
    void apprentissage();
    void interrogation();
    void situer();
    void numeros();
    void serie();
    void curseurMontre(bool visible);
    void curseurDeplace(Direction direction);
    void curseurAppuie();

    // Shows edition e from its 1× picture: its list, learning mode, the score at zero, an empty
    // panel; a running exercise ends first and the series numbers go on. Refused (false) while
    // a box of the modes is open. Everything new is made before anything is replaced.
    bool changerEdition(Edition e, Bitmap carte);
    Edition edition() const { return edition_; }
    // The interface in language `code` (textes/Catalogue.h), `carte` being this edition's 1×
    // picture lettered for it (atlas: fichierCarte): the mode, the score, the edition, the red
    // region and the series go on, every text is written again in the new language, and in
    // Arabic the names are the Arabic ones. Refused (false) while a box of the modes is open,
    // and for a language the catalogue lacks.
    bool changerLangue(std::string_view code, Bitmap carte);
    // Each row shows its name in the other script under its own (the Arabic one, or in Arabic
    // the French one), the panel both.
    void afficherNomsArabes(bool oui);
    bool nomsArabes() const { return nomsArabes_; }

    // The user asked to quit (the window closed, a signal): boxes still open return, and no box
    // opens after them. Events are then ignored.
    void arreter();
    bool arretee() const { return modes_->arrete(); }
    // The window shown again after closing (a run of its own): events are handled again.
    void reprendre();

    bool boiteOuverte() const { return modes_->boiteOuverte(); }
    bool enExercice() const { return modes_->enExercice(); }
    Carte& carte() { return *carte_; }
    Modes& modes() { return *modes_; }
    std::int32_t selection() const { return selection_; }
    // The Arabic name of row r of the edition shown; empty for a table not the edition's own.
    std::string nomArabe(std::int32_t r) const;
    // Row r's name as the list shows it, and its name in the other script (empty when the names
    // switch is off or there is none).
    std::string nomAffiche(std::int32_t r) const;
    std::string autreNom(std::int32_t r) const;

    // ---- Progress kept on the device: nothing is kept until the shell gives a Stockage.

    // Keeps the exercises' answers through `stockage` (not owned, outliving the session), read
    // now; a message box says so when what was kept had to be set aside.
    void conserver(Stockage& stockage);
    Conservation* conservation() { return conservation_.get(); }
    // Before the shell closes: what could not be written is tried again. When it still cannot
    // be, returns the text saying what would be lost and where to make room (empty when
    // nothing is lost).
    std::string essaiAvantFermeture();
    // The same, then, when something would be lost, a box asks whether to close anyway;
    // whether to close.
    bool fermetureAcceptee();
    // A pupil's name as the view shows it: "Moi" for the unnamed one.
    static std::string nomEleve(const std::string& nom);
    // "Effacer …" asked of a pupil: of the unnamed one, as of the person at the screen.
    static std::string questionEffacer(const std::string& nom);
    // The chosen pupil ("Anonyme" for none); false when the name is not kept.
    bool choisirEleve(const std::optional<std::string>& nom);
    bool ajouterEleve(const std::string& nom);
    // A named pupil removed with all her progress (the shell has asked for confirmation); false
    // for a name not kept.
    bool retirerEleve(const std::string& nom);
    // Another copy of the program wrote the kept progress (the browser's storage event): read again.
    void actualiserProgres();
    // "Mode › Changer d'élève…": the pupil chooser, whatever was chosen before; cancelled,
    // nothing changes.
    void changerEleve();
    // Whether the chooser's filter `filtre` keeps the name `nom`: a word of it begins with the
    // filter, as the list's type-ahead compares.
    static bool eleveTrouve(const std::string& nom, const std::string& filtre);

    // The pupils "Mes progrès" offers, in its order ("Anonyme", who is none of them, after them):
    // those kept, the chosen one first while she has nothing kept yet.
    struct ElevesProgres {
        std::vector<std::string> noms;      // as kept ("" the unnamed pupil; nomEleve shows it)
        std::optional<std::size_t> choisi;  // the chosen one's place; none for "Anonyme"
        bool choix = false;                 // a pupil can be chosen: progress is kept
        bool retirer = false;               // "Retirer ce nom…": the chosen one is named
    };
    ElevesProgres elevesProgres() const;
    // The exercise "Mes progrès" opens on: the one running, else "Situer".
    Exercice exerciceProgres() const;

    // What "Mes progrès" shows of exercise x in the edition in use, for the chosen pupil.
    struct VueProgres {
        bool rienGarde = false;                 // "Anonyme", or nothing is kept
        bool effacer = false;                   // "Effacer…": there is a pupil's progress to erase
        std::vector<Bande> bandes;              // one per row
        std::vector<std::string> confusions;    // "Mila ↔ Jijel ×3", most often first, at most 5
        std::string reponses, comptes, record;  // the counts beside the map
        std::vector<std::string> fiches;        // what each row's figures say (the list, a press)
    };
    VueProgres vueProgres(Exercice x) const;
    // A revision series of x for the chosen pupil (numbered series and revisions share the end box).
    void reviser(Exercice x);
    // The chosen pupil's progress erased (the shell has asked for confirmation).
    void effacerProgres();

    // The stopwatch, off at start: a round's time in the status line and the end box, and the best
    // time at 10 of 10 kept per exercise and edition. `horloge` gives milliseconds.
    void chronometre(bool actif);
    bool chronometreActif() const { return chrono_; }
    std::function<std::int64_t()> horloge;
    // The shell's timer: the running round's time shown again.
    void tic();
    static std::string duree(std::int64_t ms);

private:
    class Relais;
    class Suivi;
    template <typename F>
    void evenement(F&& f);
    void remplirListe();
    void ecrireNom();
    void decrireLignes();
    void nommerScore(Etiquette e);
    void nommerCarteEtListe();
    void suivreCurseur();
    void suivreBulle();
    bool rouge(std::int32_t ligne) const;
    bool demanderEleve(bool toujours);
    void suivreEleve(bool toujours = false);
    void dire(const std::string& message);
    void direMaintenant();
    void montrerChrono();

    Ecran& ecran_;
    Generateur& generateur_;
    std::unique_ptr<Relais> relais_;
    std::unique_ptr<Carte> carte_;
    std::unique_ptr<Modes> modes_;
    std::unique_ptr<Suivi> suivi_;
    std::unique_ptr<Conservation> conservation_;
    bool eleveDemande_ = false;     // asked once a run, at the first exercise
    std::string eleveMontre_;       // the pupil named in the window (montrerEleve)
    std::string messageEnAttente_;  // a write's message, said once the event is handled
    bool chrono_ = false;
    bool chronoVu_ = false;                  // the stopwatch shown
    std::optional<std::int64_t> debutTour_;  // ms, while a round runs
    std::optional<T> bulle_;                 // the map's hint last sent
    std::optional<std::int64_t> finTour_;
    Edition edition_ = Edition::Wilayas48;
    bool nomsArabes_ = false;

    // What the window shows, kept to describe it and to answer the modes' questions.
    std::int32_t selection_ = -1;
    std::string nom_;             // Label10 as the modes wrote it
    std::int32_t ligneNom_ = -1;  // the row Label10 names, -1 for a text of the modes
    std::string code_;            // Label11
    std::string verdict_;         // Label8
    std::string bon_ = "0", faux_ = "0";
    std::string descriptionExercice_;
    std::int32_t curseur_ = -1;  // row the cursor was last shown on
    bool curseurContour_ = false;
};

// The "Carte" menu's names switch: it adds the names in the other script, the French ones in an
// interface whose names are Arabic.
T libelleNomsAutres();

}  // namespace zarkane
