// The session's part in the progress kept on the device: the answers passed on, the pupil
// asked for, the view's contents, the stopwatch.
#include "Session.h"
#include "Suivi.h"

#include "quiz/Saisie.h"
#include "quiz/Series.h"

#include "textes/Catalogue.h"

#include <algorithm>
#include <cstdio>

namespace zarkane {

// The observer is made once and reused if this is called again, while the Conservation is always
// replaced. Nothing here runs inside evenement, so the message from ouvrir is queued by dire and
// then shown at once by direMaintenant.
void Session::conserver(Stockage& stockage) {
    conservation_ = std::make_unique<Conservation>(stockage);
    if (!suivi_) suivi_ = std::make_unique<Suivi>(*this);
    modes_->observer(suivi_.get());
    dire(conservation_->ouvrir());
    direMaintenant();
}

// Retries the pending writes and only then looks at what is left, so the text counts what is still
// unwritten after the retry. Zero pending answers with something still waiting means other changes
// would be lost, and that has its own text. An empty result means the shell can close without
// asking.
std::string Session::essaiAvantFermeture() {
    if (!conservation_) return {};
    const std::string raison = conservation_->reessayer();
    if (!conservation_->enAttente()) return {};
    const std::int32_t n = conservation_->reponsesEnAttente();
    const std::string lieu = conservation_->lieu();
    return n > 0 ? formaterPluriel(T::ProgresPerteReponses, n, {std::to_string(n), raison, lieu})
                 : formater(T::ProgresPerteChangements, {raison, lieu});
}

// No box opens when nothing would be lost. The second button is the default, so pressing Enter at
// once answers No, and only an explicit Yes lets the window close.
bool Session::fermetureAcceptee() {
    const std::string perte = essaiAvantFermeture();
    if (perte.empty()) return true;
    return ecran_.MessageBox(perte + "\n\n" + std::string(texte(T::FermerQuandMeme)),
                             std::string(texte(T::MenuMesProgres)),
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Queues a message instead of showing it: evenement or direMaintenant opens the box later. Several
// messages queued before then share one box, parted by a blank line. An empty message is dropped,
// so callers can pass on a result without testing it.
void Session::dire(const std::string& message) {
    if (message.empty()) return;
    if (!messageEnAttente_.empty()) messageEnAttente_ += "\n\n";
    messageEnAttente_ += message;
}

std::string Session::nomEleve(const std::string& nom) {
    return nom.empty() ? std::string(texte(T::ProgresEleveDefaut)) : nom;
}

std::string Session::questionEffacer(const std::string& nom) {
    return nom.empty() ? std::string(texte(T::ProgresEffacerConfirmerMoi))
                       : formater(T::ProgresEffacerConfirmer, {nom});
}

// No value stands for the anonymous choice and an empty name for the unnamed pupil. Both skip the
// search, because the unnamed pupil may be absent from eleves(). Any other name must be kept
// already, and a refusal comes before anything changes. A choice made here counts as the question
// asked, so demanderEleve(false) no longer opens its box.
bool Session::choisirEleve(const std::optional<std::string>& nom) {
    if (!conservation_) return false;
    if (nom) {
        const auto noms = conservation_->eleves();
        if (!nom->empty() && std::find(noms.begin(), noms.end(), *nom) == noms.end()) return false;
    }
    conservation_->choisirEleve(nom);
    eleveDemande_ = true;
    suivreEleve();
    return true;
}

bool Session::ajouterEleve(const std::string& nom) {
    if (!conservation_) return false;
    std::string message;
    // The call fills `message` by reference, and it is queued whether or not the name was added.
    // Only a success counts as the pupil having been asked for.
    const bool fait = conservation_->ajouterEleve(nom, message);
    if (fait) eleveDemande_ = true;
    suivreEleve();
    dire(message);
    return fait;
}

bool Session::retirerEleve(const std::string& nom) {
    if (!conservation_) return false;
    std::string message;
    const bool fait = conservation_->retirerEleve(nom, message);
    // The removed pupil may be the one named in the window, so the display is brought in line
    // before the box opens.
    suivreEleve();
    dire(message);
    direMaintenant();
    return fait;
}

// At the first exercise of a run once several pupils are kept, and from "Changer d'élève…"
// (`toujours`): whose answers these are. Cancelled: false, and nothing is to start.
bool Session::demanderEleve(bool toujours) {
    if (!conservation_ || (eleveDemande_ && !toujours)) return true;
    // With fewer than two pupils there is nothing to choose and eleveDemande_ stays false, so a
    // later start can still ask once a second pupil is there.
    if (!toujours && conservation_->eleves().size() < 2) return true;
    ElevesProgres e = elevesProgres();
    // "Moi" always offered: the way back to the device's own pupil.
    if (std::find(e.noms.begin(), e.noms.end(), std::string()) == e.noms.end()) {
        // The insertion moves the other names down by one, so the chosen place must move too:
        // {"A", "B"} with place 1 becomes {"", "A", "B"} with place 2, still "B". `e` is a copy,
        // so the kept list is untouched.
        e.noms.insert(e.noms.begin(), std::string());
        if (e.choisi) ++*e.choisi;
    }
    ChoixEleve c{std::string(texte(T::MenuMesProgres)),
                 std::string(texte(T::ProgresQuiJoue)),
                 std::string(texte(T::ProgresChercherEleve)),
                 std::string(texte(T::ProgresQuiJoueAide)),
                 {},
                 0};
    for (const std::string& n : e.noms) c.noms.push_back(nomEleve(n));
    // The anonymous row comes after the pupils, so its index equals e.noms.size(): with three
    // names, rows 0 to 2 are pupils and row 3 is anonymous. The preselected row and the reading of
    // the answer below both rely on this.
    c.noms.emplace_back(texte(T::ProgresAnonyme));
    c.choisi = static_cast<std::int32_t>(e.choisi.value_or(e.noms.size()));
    const std::optional<std::int32_t> r = ecran_.ChoisirEleve(c);
    // An index equal to e.noms.size() is valid, being the anonymous row. A cancelled box returns
    // before eleveDemande_ is set, so the next start asks again.
    if (!r || *r < 0 || *r > static_cast<std::int32_t>(e.noms.size())) return false;
    eleveDemande_ = true;
    // The name is taken from e.noms, not from c.noms, which holds display texts such as the one
    // standing for the empty name. The window's pupil is not updated here: the callers run inside
    // evenement, which calls suivreEleve afterwards.
    if (*r < static_cast<std::int32_t>(e.noms.size()))
        conservation_->choisirEleve(e.noms[static_cast<std::size_t>(*r)]);
    else
        conservation_->choisirEleve(std::nullopt);
    return true;
}

void Session::actualiserProgres() {
    if (!conservation_) return;
    conservation_->actualiser();
    suivreEleve();
}

bool Session::eleveTrouve(const std::string& nom, const std::string& filtre) { return motCommencePar(nom, filtre); }

// Named while an exercise runs, where the answers are kept.
void Session::suivreEleve(bool toujours) {
    // The text stays empty outside an exercise or when nothing is kept, and that empty text is
    // sent too, to replace a name shown before.
    std::string t;
    if (conservation_ && modes_->enExercice()) {
        const std::optional<std::string>& e = conservation_->eleve();
        t = formater(T::EleveEnCours, {e ? nomEleve(*e) : std::string(texte(T::ProgresAnonyme))});
    }
    // An unchanged text is not sent again unless `toujours` is set, as changerLangue does.
    if (t == eleveMontre_ && !toujours) return;
    eleveMontre_ = t;
    ecran_.montrerEleve(t);
}

Session::ElevesProgres Session::elevesProgres() const {
    ElevesProgres e;
    if (!conservation_) return e;
    e.choix = true;
    e.noms = conservation_->eleves();
    const std::optional<std::string>& choisi = conservation_->eleve();
    // Without a chosen pupil `choisi` stays empty while `choix` is already true: anonymous is a
    // choice, not a lack of storage.
    if (!choisi) return e;
    auto it = std::find(e.noms.begin(), e.noms.end(), *choisi);
    // insert returns the new position, which is needed because it invalidates the old iterator.
    // With {"A", "B"} kept and "C" chosen, the list becomes {"C", "A", "B"} and the place is 0.
    if (it == e.noms.end()) it = e.noms.insert(e.noms.begin(), *choisi);
    e.choisi = static_cast<std::size_t>(it - e.noms.begin());
    e.retirer = !choisi->empty();
    return e;
}

Exercice Session::exerciceProgres() const { return enExercice() ? modes_->exercices().exercice() : Exercice::Situer; }

Session::VueProgres Session::vueProgres(Exercice x) const {
    VueProgres v;
    const TableWilayas& table = carte_->table();
    const std::int32_t n = table.nombre();
    v.rienGarde = !conservation_ || !conservation_->eleve();
    v.effacer = !v.rienGarde;
    // Without storage an empty Carnet goes through the same code, so every row gets the
    // never-asked text.
    const Carnet c = conservation_ ? conservation_->carnet(edition_, x) : Carnet{};
    const auto nomBande = [](Bande b) {
        return texte(b == Bande::Connue     ? T::ProgresBandeConnue
                     : b == Bande::EnCours  ? T::ProgresBandeEnCours
                     : b == Bande::AReviser ? T::ProgresBandeAReviser
                                            : T::ProgresBandePasDemandee);
    };
    for (std::int32_t r = 0; r < n; ++r) {
        const Bande b = c.bande(r);
        v.bandes.push_back(b);
        const std::string nom = nomAffiche(r), numero = std::to_string(r + 1);
        const auto it = c.wilayas.find(r);
        // This branch must push its text before `continue`: the index in `fiches` is the row
        // number, as in `bandes`.
        if (it == c.wilayas.end()) {
            v.fiches.push_back(formater(T::ProgresWilayaJamais, {nom, numero}));
            continue;
        }
        const SuiviWilaya& s = it->second;
        // The plural form follows the number of right answers, not the number of times asked.
        std::string fiche =
            formaterPluriel(T::ProgresWilaya, s.justes,
                            {nom, numero, nomBande(b), std::to_string(s.justes), std::to_string(s.demandes)});
        std::string donnees;
        // Rows the table lacks are skipped, since nomAffiche would give them an empty name. The
        // rest is folded two by two: three entries are joined as the first with the second, then
        // that result with the third.
        for (const auto& [d, fois] : s.donnees) {
            if (d < 0 || d >= n) continue;
            const std::string fait = formater(T::ProgresFois, {nomAffiche(d), std::to_string(fois)});
            donnees = donnees.empty() ? fait : formater(T::Enumeration, {donnees, fait});
        }
        if (!donnees.empty()) fiche += " " + formater(T::ProgresPrisePour, {donnees});
        v.fiches.push_back(std::move(fiche));
    }
    // Pairs naming a row beyond the table are dropped after the limit of five is applied, so fewer
    // than five may be listed.
    for (const Confusion& k : confusions(c, 5))
        if (k.a < n && k.b < n)
            v.confusions.push_back(
                formater(T::ProgresConfusion, {nomAffiche(k.a), nomAffiche(k.b), std::to_string(k.fois)}));
    const Comptes t = comptes(c, n);
    v.reponses = formater(T::ProgresReponses, {std::to_string(t.justes), std::to_string(t.demandes)});
    v.comptes = formater(T::ProgresBandes, {std::to_string(t.connues), std::to_string(t.aReviser),
                                            std::to_string(t.pasDemandees), std::to_string(t.enCours)});
    v.record = c.record ? formater(T::ProgresRecord, {duree(*c.record)}) : std::string(texte(T::ProgresSansRecord));
    return v;
}

void Session::effacerProgres() {
    if (conservation_) dire(conservation_->effacer());
    direMaintenant();
}

// What a write had to say, in a box now (from the view, outside any event of the window).
void Session::direMaintenant() {
    if (messageEnAttente_.empty()) return;
    // The queue is emptied before the box opens, so an event handled while the box is up cannot
    // show the same message again. The clear is needed because a moved-from string has no
    // guaranteed content.
    const std::string m = std::move(messageEnAttente_);
    messageEnAttente_.clear();
    ecran_.MessageBox(m, std::string(texte(T::MenuMesProgres)), MB_OK | MB_ICONINFORMATION);
}

// The display is refreshed when switching off as well, since montrerChrono is what blanks it.
void Session::chronometre(bool actif) {
    chrono_ = actif;
    montrerChrono();
}

void Session::tic() {
    // Once finTour_ is set the time shown is final, so the timer leaves it alone.
    if (chrono_ && debutTour_ && !finTour_ && modes_->enExercice()) montrerChrono();
}

// Shown only while an exercise runs: learning and the quiz time nothing.
void Session::montrerChrono() {
    chronoVu_ = chrono_ && modes_->enExercice();
    if (!chronoVu_) {
        ecran_.montrerChrono({});
        return;
    }
    // A finished round shows its end time, frozen. Before a round has started the span is zero,
    // and a missing `horloge` reads as 0; any negative span this gives is brought to zero by
    // duree.
    const std::int64_t maintenant = finTour_ ? *finTour_ : (horloge ? horloge() : 0);
    const std::int64_t ms = debutTour_ ? maintenant - *debutTour_ : 0;
    ecran_.montrerChrono(formater(T::ChronoTemps, {duree(ms)}));
}

// Fractions of a second are cut off, not rounded: 125900 ms gives 125 s, so "2" and "05". Minutes
// are not turned into hours: 3725000 ms gives 62 minutes and "05".
std::string Session::duree(std::int64_t ms) {
    const std::int64_t s = std::max<std::int64_t>(ms, 0) / 1000;
    char secondes[8];
    std::snprintf(secondes, sizeof secondes, "%02d", static_cast<int>(s % 60));
    return formater(T::ChronoDuree, {std::to_string(s / 60), secondes});
}

}  // namespace zarkane
