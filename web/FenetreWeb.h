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
    // Adds the names to the page's list, in table order.
    explicit FenetreWeb(std::vector<std::string> noms);

    void setCaption(Etiquette label, const std::string& texte) override;
    std::int32_t ListBox21Count() const override;
    std::string ListBox21Item(std::int32_t r) const override;
    bool ListBox21Selected(std::int32_t r) const override;
    void ListBox21Select(std::int32_t r) override;
    // Waits for the page's modal dialog, the call stack set aside meanwhile (Asyncify).
    std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) override;

    // The user chose row r in the page's list (-1: none).
    void choisieParUtilisateur(std::int32_t r) { selection_ = r; }

private:
    std::vector<std::string> noms_;
    std::int32_t selection_ = -1;
};

}  // namespace zarkane
