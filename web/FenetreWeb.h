#pragma once

#include "quiz/Fenetre.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarkane {

// The main window as the page plays it: labels, list and message boxes are the page's,
// reached through the JavaScript functions the page hands the module (Module.fenetre).
class FenetreWeb : public Fenetre {
public:
    // Adds the names to the page's list, in table order, each with its Arabic name (shown
    // when the page shows the Arabic names; none when empty).
    FenetreWeb(std::vector<std::string> noms, const std::vector<std::string>& arabes);

    void setCaption(Etiquette label, const std::string& texte) override;
    std::int32_t ListBox21Count() const override;
    std::string ListBox21Item(std::int32_t r) const override;
    bool ListBox21Selected(std::int32_t r) const override;
    void ListBox21Select(std::int32_t r) override;
    // The boxes wait for the page's modal dialog, the call stack set aside meanwhile (Asyncify).
    std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) override;
    std::int32_t BoiteChoix(const std::string& texte, const std::string& titre,
                            const std::vector<std::string>& boutons) override;
    std::optional<std::int32_t> DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                               std::int32_t max, std::int32_t valeur) override;
    void ListBox21ChoixParValidation(bool actif) override;
    void decrireExercice(const std::string& texte) override;
    void montrerCurseur(std::int32_t ligne, const std::string& texteLecteur) override;

    // The user chose row r in the page's list (-1: none).
    void choisieParUtilisateur(std::int32_t r) { selection_ = r; }
    // Another table: the page's list emptied and filled again, nothing selected.
    void remplacerListe(std::vector<std::string> noms, const std::vector<std::string>& arabes);

private:
    void remplir(const std::vector<std::string>& arabes);

    std::vector<std::string> noms_;
    std::int32_t selection_ = -1;
};

}  // namespace zarkane
