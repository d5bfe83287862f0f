#pragma once

#include "Format.h"
#include "Progres.h"
#include "Stockage.h"

#include <optional>
#include <string>
#include <vector>

namespace zarkane {

// The progress kept through a Stockage: read once at the start, then, after each answer,
// read again, merged with what this copy recorded since, and written whole. What could not
// be written stays in memory and goes with the next write.
class Conservation {
public:
    explicit Conservation(Stockage& stockage);

    // Reads the kept progress. An unreadable text is set aside and progress starts empty;
    // returns the message saying so (empty when all went well).
    std::string ouvrir();

    // The pupil answers are kept for: a name of eleves(), the unnamed pupil "" (the default),
    // or nothing for "Anonyme", who keeps nothing.
    const std::optional<std::string>& eleve() const { return eleve_; }
    void choisirEleve(std::optional<std::string> nom) { eleve_ = std::move(nom); }
    // The pupils kept, named ones in name order; the unnamed pupil first when it has answers.
    std::vector<std::string> eleves() const;
    // Adds a pupil and chooses her; false when the name cannot be kept (see nomEleveValide).
    // Returns the write's message through `message` (empty when written).
    bool ajouterEleve(const std::string& nom, std::string& message);

    // A named pupil gone with her answers and records, from the kept text too; when she was the
    // one chosen, the unnamed pupil is. False for a name not kept (or the unnamed pupil).
    bool retirerEleve(const std::string& nom, std::string& message);

    // Another copy wrote (another tab of the browser): its text read again, with this copy's
    // changes not yet written. Nothing is written, and an unreadable text is left as it is.
    void actualiser();

    // One answer of an exercise; the write's message (empty when written or nothing kept).
    std::string repondre(Edition e, Exercice x, std::int32_t demandee, std::int32_t donnee, bool juste);
    // A round of 10 answered right in `ms`: true when it beats the pupil's best, which it becomes.
    bool record(Edition e, Exercice x, std::int64_t ms, std::string& message);
    // The chosen pupil's answers and records gone, from the kept text too; her name stays.
    std::string effacer();

    // What the chosen pupil has, this copy's answers included (empty for "Anonyme").
    Carnet carnet(Edition e, Exercice x) const;
    const Progres& progres() const { return etat_; }
    // What this copy recorded and could not write yet (never when writes are refused), and how
    // many answers it holds (up to INT32_MAX).
    bool enAttente() const;
    std::int32_t reponsesEnAttente() const;
    // Tries again to write what waits; the reason it failed, empty when written (or nothing
    // waited).
    std::string reessayer();
    // Where the storage keeps the text (Stockage::lieu).
    std::string lieu() const { return stockage_.lieu(); }

    // Whether writes are refused: the kept text could not be set aside, and is never overwritten.
    bool bloquee() const { return bloquee_; }

private:
    // Reads again, merges, writes; returns the message when the write failed.
    std::string ecrire();
    Progres relire(std::string& message);

    Stockage& stockage_;
    Progres etat_;                      // the kept text as last read or written, with this copy's answers
    Progres ajout_;                     // this copy's answers not yet written
    std::vector<std::string> effaces_;  // pupils erased here, not yet written
    std::vector<std::string> retires_;  // pupils removed here, not yet written
    std::optional<std::string> eleve_ = std::string();
    bool bloquee_ = false;
    bool echecSignale_ = false;
    std::string derniereRaison_;  // why the last write failed
};

// The French (or current language) message for a text set aside.
std::string messageMisDeCote(CauseIllisible cause, const std::string& nouveauNom);

}  // namespace zarkane
