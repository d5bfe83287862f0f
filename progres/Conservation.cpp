/*
 * Keeps pupils' progress in memory and in a store that other copies of the program may write to as
 * well. A change is applied twice: to etat_, which readers see at once, and to the pending ajout_,
 * effaces_ and retires_. ecrire then locks the store, rereads its text, replays the pending
 * changes on it and writes the whole. The pending changes are dropped only after a write succeeds,
 * so a failure loses nothing while the program runs. Once bloquee_ is set, nothing is written any
 * more.
 */
#include "Conservation.h"

#include "textes/Catalogue.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace zarkane {

Conservation::Conservation(Stockage& stockage) : stockage_(stockage) {}

std::string messageMisDeCote(CauseIllisible cause, const std::string& nouveauNom) {
    const T pourquoi = cause == CauseIllisible::Tronque  ? T::ProgresTronque
                       : cause == CauseIllisible::Recent ? T::ProgresRecent
                                                         : T::ProgresEtranger;
    return formater(T::ProgresMisDeCote, {texte(pourquoi), nouveauNom});
}

// Reads the kept text; an unreadable one is set aside (or, when it cannot be, writes are
// refused so that it is never overwritten).
Progres Conservation::relire(std::string& message) {
    // Two failures are told apart: a text that cannot be read at all blocks later writes, while
    // one that was read but not understood is first set aside. Either way the result is empty
    // progress with a message, and ecrire relies on that message to know what happened.
    std::string texte;
    try {
        texte = stockage_.lire();
    } catch (const std::exception& e) {
        bloquee_ = true;
        message = formater(T::ProgresLectureImpossible, {e.what()});
        return {};
    }
    try {
        return lireProgres(texte);
    } catch (const ErreurProgres& e) {
        try {
            message = messageMisDeCote(e.cause(), stockage_.mettreDeCote());
        } catch (const std::exception& ex) {
            bloquee_ = true;
            message = formater(T::ProgresLectureImpossible, {ex.what()});
        }
        return {};
    }
}

std::string Conservation::ouvrir() {
    std::string message;
    stockage_.verrouiller();
    etat_ = relire(message);
    stockage_.deverrouiller();
    return message;
}

void Conservation::actualiser() {
    if (bloquee_) return;
    // The merge is built in a local and moved into etat_ at the end, so an exception halfway
    // leaves the current state whole. The pending changes are not cleared, as nothing has been
    // written.
    try {
        Progres p = lireProgres(stockage_.lire());
        // Erasures come before the merge so that answers given since survive: with 20 answers in
        // the kept text, an erasure and then 1 new answer, the result is 1 answer.
        for (const std::string& nom : effaces_) p.eleves[nom] = {};
        for (const std::string& nom : retires_) p.eleves.erase(nom);
        fusionner(p, ajout_);
        etat_ = std::move(p);
    } catch (const std::exception&) {
        // Unreadable or out of reach now: this copy's next write says so, as it does at any time.
    }
}

std::vector<std::string> Conservation::eleves() const {
    std::vector<std::string> noms;
    // The map's order puts the empty name first.
    for (const auto& [nom, p] : etat_.eleves)
        if (!nom.empty() || !p.vide()) noms.push_back(nom);
    return noms;
}

bool Conservation::ajouterEleve(const std::string& nom, std::string& message) {
    const std::string n = nomEleveValide(nom);
    if (n.empty() || n == texte(T::ProgresAnonyme)) return false;
    std::erase(retires_, n);
    // operator[] leaves a pupil already there with her answers. The empty entry made in ajout_ is
    // what carries a new name to the kept text through fusionner.
    etat_.eleves[n];
    ajout_.eleves[n];
    eleve_ = n;
    message = ecrire();
    return true;
}

std::string Conservation::repondre(Edition e, Exercice x, std::int32_t demandee, std::int32_t donnee, bool juste) {
    if (!eleve_) return {};
    // The answer goes into etat_ for display and into ajout_ for the merge. When the write
    // succeeds, etat_ is replaced by the merged text, so the answer is not counted twice.
    etat_.eleves[*eleve_].carnet(e, x).repondre(demandee, donnee, juste);
    ajout_.eleves[*eleve_].carnet(e, x).repondre(demandee, donnee, juste);
    return ecrire();
}

bool Conservation::record(Edition e, Exercice x, std::int64_t ms, std::string& message) {
    if (!eleve_) return false;
    std::optional<std::int64_t>& r = etat_.eleves[*eleve_].carnet(e, x).record;
    // An equal time is no record: with 42000 ms kept, 42000 is refused and 41999 accepted.
    if (r && *r <= ms) return false;
    r = ms;
    ajout_.eleves[*eleve_].carnet(e, x).record = ms;
    message = ecrire();
    return true;
}

std::string Conservation::effacer() {
    if (!eleve_) return {};
    etat_.eleves[*eleve_] = {};
    // Also drops her answers still waiting, which the next merge would otherwise bring back.
    ajout_.eleves[*eleve_] = {};
    effaces_.push_back(*eleve_);
    return ecrire();
}

bool Conservation::retirerEleve(const std::string& nom, std::string& message) {
    if (nom.empty() || !etat_.eleves.count(nom)) return false;
    etat_.eleves.erase(nom);
    ajout_.eleves.erase(nom);
    std::erase(effaces_, nom);
    retires_.push_back(nom);
    // Falls back to the unnamed pupil, not to nullopt, which would stop keeping answers.
    if (eleve_ == nom) eleve_ = std::string();
    message = ecrire();
    return true;
}

Carnet Conservation::carnet(Edition e, Exercice x) const {
    if (!eleve_) return {};
    const auto it = etat_.eleves.find(*eleve_);
    if (it == etat_.eleves.end()) return {};
    const Carnet* c = it->second.carnet(e, x);
    return c ? *c : Carnet{};
}

bool Conservation::enAttente() const {
    return !bloquee_ && (!ajout_.eleves.empty() || !effaces_.empty() || !retires_.empty());
}

std::int32_t Conservation::reponsesEnAttente() const {
    // Summed in 64 bits, since a single row's count may already reach INT32_MAX.
    std::int64_t n = 0;
    for (const auto& [nom, eleve] : ajout_.eleves)
        for (const auto& [cle, carnet] : eleve.carnets)
            for (const auto& [r, s] : carnet.wilayas) n += s.demandes;
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, INT32_MAX));
}

std::string Conservation::reessayer() {
    if (!enAttente()) return {};
    // The returned message is ignored because a repeated failure gives an empty one;
    // derniereRaison_ holds the reason each time.
    ecrire();
    return enAttente() ? derniereRaison_ : std::string();
}

std::string Conservation::ecrire() {
    if (bloquee_) return {};
    std::string message;
    // Locked from the reread to the write, so that the text merged into is the one replaced. Each
    // way out has to unlock.
    stockage_.verrouiller();
    Progres p = relire(message);
    if (bloquee_) {
        stockage_.deverrouiller();
        return message;
    }
    // A message without bloquee_ means the old text was set aside. etat_ already holds the pending
    // changes, so merging ajout_ into it would count them twice.
    if (!message.empty()) {
        p = etat_;  // the kept text was set aside: this copy's own state starts the new one
    } else {
        for (const std::string& nom : effaces_) p.eleves[nom] = {};
        for (const std::string& nom : retires_) p.eleves.erase(nom);
        fusionner(p, ajout_);
    }
    try {
        stockage_.ecrire(ecrireProgres(p));
        // Reached only if the write did not throw; otherwise the changes wait for the next call.
        ajout_ = {};
        effaces_.clear();
        retires_.clear();
        etat_ = std::move(p);
        echecSignale_ = false;
        derniereRaison_.clear();
    } catch (const std::exception& e) {
        derniereRaison_ = e.what();
        // Kept in memory and written with the next answer; said once until a write succeeds.
        if (!echecSignale_) message = formater(T::ProgresEcritureImpossible, {e.what()});
        echecSignale_ = true;
    }
    stockage_.deverrouiller();
    return message;
}

}  // namespace zarkane
