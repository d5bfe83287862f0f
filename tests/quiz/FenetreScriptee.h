#pragma once

#include "quiz/Fenetre.h"
#include "quiz/Textes.h"
#include "textes/Catalogue.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zarkane::test {

// A message box the script expects, and the button that answers it.
struct BoiteAttendue {
    std::string_view texte;
    std::string_view titre;
    std::uint32_t flags = 0;
    std::int32_t reponse = IDOK;
    // What the user does while the box is open, before answering it.
    std::function<void()> pendant = {};
};

// An end box the script expects: its text (any when left out), caption and buttons, and the
// index of the button pressed (-1: closed by its close box).
struct ChoixAttendu {
    std::optional<std::string> texte;
    std::string titre;
    std::vector<std::string> boutons;
    std::int32_t reponse = -1;
    std::function<void()> pendant = {};
};

// A number prompt the script expects, and its answer (nothing: cancelled).
struct NombreAttendu {
    std::string titre;
    std::optional<std::int32_t> reponse;
};

// A window without a screen. It records, in order, every label write, every selection made by
// the program and every message box; it answers boxes from a script and fails the test when a
// box comes that the script did not expect, or when a row outside the list is touched.
class FenetreScriptee : public Fenetre {
public:
    explicit FenetreScriptee(std::vector<std::string> lignes);

    void setCaption(Etiquette label, const std::string& texte) override;
    std::int32_t ListBox21Count() const override;
    std::string ListBox21Item(std::int32_t r) const override;
    bool ListBox21Selected(std::int32_t r) const override;
    void ListBox21Select(std::int32_t r) override;
    std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) override;
    std::int32_t BoiteChoix(const std::string& texte, const std::string& titre,
                            const std::vector<std::string>& boutons) override;
    std::optional<std::int32_t> DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                               std::int32_t max, std::int32_t valeur) override;
    void ListBox21ChoixParValidation(bool actif) override { choixParValidation = actif; }
    void decrireExercice(const std::string& texte) override { descriptions.push_back(texte); }
    void montrerCurseur(std::int32_t ligne, const std::string& texteLecteur) override;

    // The script: boxes in the order they must come.
    void attendre(BoiteAttendue boite) { script_.push_back(std::move(boite)); }
    void attendre(ChoixAttendu choix) { script_.push_back(std::move(choix)); }
    void attendre(NombreAttendu nombre) { script_.push_back(std::move(nombre)); }
    bool scriptEpuise() const { return script_.empty(); }

    // What the user does to the list before the window reports a click.
    void choisir(std::int32_t r);
    void deselectionner() { selection_.reset(); }

    std::optional<std::int32_t> selection() const { return selection_; }
    // The caption last written, or the empty text when never written.
    std::string caption(Etiquette label) const;

    bool choixParValidation = false;
    // Every description given to the screen reader, in order.
    std::vector<std::string> descriptions;
    std::int32_t curseur = -1;
    std::string texteCurseur;
    // Every text the cursor was shown with, in order.
    std::vector<std::string> textesCurseur;

    // Entries read `Label8 := "…"`, `ListBox21Select(30)`, `MessageBox("…", "…", 0x24) -> 6`.
    std::vector<std::string> journal;
    // Returns the journal and starts a new one.
    std::vector<std::string> vider();

private:
    bool dansLaListe(std::int32_t r, std::string_view operation) const;

    std::vector<std::string> lignes_;
    std::optional<std::int32_t> selection_;
    std::map<Etiquette, std::string> captions_;
    std::deque<std::variant<BoiteAttendue, ChoixAttendu, NombreAttendu>> script_;
};

// The quiz's two boxes, flags as Windows numbers: OK with the information icon, Yes/No with the
// question icon.
inline BoiteAttendue boiteIntroduction(std::int32_t reponse = IDOK) {
    return {texteFrancais(T::Introduction), texteFrancais(T::ModeInterrogation), 0x40, reponse};
}
inline BoiteAttendue boiteContinuer(std::int32_t reponse) {
    return {texteFrancais(T::Continuer), texteFrancais(T::ModeInterrogation), 0x24, reponse};
}

std::string nomEtiquette(Etiquette label);

// Journal entries, written the way the fake writes them.
std::string ecriture(Etiquette label, std::string_view texte);
std::string selectionProgramme(std::int32_t r);
std::string boite(const BoiteAttendue& b);
std::string choix(const ChoixAttendu& c);

}  // namespace zarkane::test
