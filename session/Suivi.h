/*
 * Relays what happens in a round to the session: it times the round by the session's clock, passes
 * each answer to the keeper of the progress and asks it what to revise. The state lives in the
 * Session behind s_, so tourCommence has to run before tourFini, which returns no text without a
 * start time.
 */
#pragma once

#include "Session.h"

#include "quiz/Series.h"
#include "textes/Catalogue.h"

namespace zarkane {

// What the exercises tell the session, passed on to the keeper of the progress.
class Session::Suivi : public Observateur {
public:
    explicit Suivi(Session& s) : s_(s) {}

    void tourCommence(Exercice, Tour) override {
        s_.finTour_.reset();
        s_.debutTour_ = s_.horloge ? s_.horloge() : 0;
        s_.montrerChrono();
    }

    void reponse(Exercice x, std::int32_t demandee, std::int32_t designee, bool juste) override {
        if (!s_.conservation_) return;
        s_.dire(s_.conservation_->repondre(s_.edition_, x, demandee, designee, juste));
    }

    std::string tourFini(Exercice x, Tour tour, std::int32_t bonnes, std::int32_t total) override {
        if (!s_.debutTour_) return {};
        s_.finTour_ = s_.horloge ? s_.horloge() : 0;
        const std::int64_t ms = *s_.finTour_ - *s_.debutTour_;
        s_.montrerChrono();
        if (!s_.chrono_) return {};
        std::string texte = formater(T::ChronoTemps, {duree(ms)});
        // Only a numbered series of 10 makes a record: a revision or a replay asks other wilayas.
        std::string message;
        // record() comes last in the chain, so the keeper is asked only about a perfect series,
        // and only when chrono_ is set, since tourFini has returned above otherwise. `message`
        // goes to dire() whether or not there is a record.
        if (tour == Tour::Serie && total == kQuestionsParSerie && bonnes == total && s_.conservation_ &&
            s_.conservation_->record(s_.edition_, x, ms, message))
            texte += "\n" + std::string(zarkane::texte(T::NouveauRecord));
        s_.dire(message);
        return texte;
    }

    std::vector<std::int32_t> revision(Exercice x) override {
        if (!s_.conservation_ || !s_.conservation_->eleve()) return {};
        const Carnet c = s_.conservation_->carnet(s_.edition_, x);
        const std::int32_t n = s_.carte_->table().nombre();
        if (comptes(c, n).aReviser == 0) return {};
        return serieRevision(c, n);
    }

private:
    Session& s_;
};

}  // namespace zarkane
