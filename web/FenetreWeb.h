#pragma once

#include "session/Ecran.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarkane {

// The main window as the page plays it: labels, list and message boxes are the page's,
// reached through the JavaScript functions the page hands the module (Module.fenetre).
class FenetreWeb : public Ecran {
public:
    void setCaption(Etiquette label, const std::string& texte) override;
    void montrerNom(const std::string& nom, const std::string& autre) override;
    void remplirListe(const std::vector<LigneListe>& lignes) override;
    void ListBox21Select(std::int32_t r) override;
    void ListBox21ChoixParValidation(bool actif) override;
    // The boxes wait for the page's modal dialog, the call stack set aside meanwhile (Asyncify).
    std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags,
                            const std::string& description = {}) override;
    std::int32_t BoiteChoix(const std::string& texte, const std::string& titre, const std::vector<std::string>& boutons,
                            const std::string& description) override;
    std::optional<std::int32_t> DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                               std::int32_t max, std::int32_t valeur) override;
    void nommer(Lecteur quoi, const std::string& texte) override;
    void decrireLigne(std::int32_t ligne, const std::string& texte) override;
    void montrerCurseur(std::int32_t ligne, bool contourSeul) override;
    void montrerChrono(const std::string& texte) override;
    std::optional<std::int32_t> ChoisirEleve(const ChoixEleve& choix) override;
    void montrerEleve(const std::string& texte) override;
    void changerLangue(const Langue& langue) override;
};

}  // namespace zarkane
