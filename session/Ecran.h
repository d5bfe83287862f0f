#pragma once

#include "quiz/Fenetre.h"
#include "textes/Catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarkane {

// What a screen reader gets besides the visible texts.
enum class Lecteur {
    NomCarte,    // the map's name, with what the keyboard cursor is on
    AideCarte,   // the map's description: how to use it
    BulleCarte,  // the map's hint, shown by the pointer at rest (in the quiz: to answer in the list)
    AideListe,   // the list's description: how to use it
    Exercice,    // the exercise's question and last verdict, read with both; empty: their own again
    NomListe,    // the list's name
    ValeurBon,   // the "Bon" count read with its caption ("Bon : 3")
    ValeurFaux,  // the "Faux" count, the same way
};

// One row of the list: the name in the script of the language in use (Arabic in Arabic, else
// French; what the type-ahead matches), the name in the other script when the names switch is
// on (else empty), and what a screen reader reads of the row.
struct LigneListe {
    std::string nom;
    std::string autre;
    std::string lecteur;
};

// The pupil chooser: a list of `noms`, one whole name a row ("Moi" and "Anonyme" among them),
// row `choisi` selected at first, and a field `filtre` (its label) that keeps only the rows
// Session::eleveTrouve finds; Enter or a double click chooses.
struct ChoixEleve {
    std::string titre, texte, filtre, description;
    std::vector<std::string> noms;
    std::int32_t choisi = 0;
};

// What the session asks of a shell (the desktop window, the page): it draws what it is told
// and reports the user's events to the Session. Texts come whole, in the language in use;
// rows are table rows. A shell keeps no state of the program's own.
class Ecran {
public:
    virtual ~Ecran() = default;

    // Label3, Label4, Label8, Label1, Label2 and Label11.
    virtual void setCaption(Etiquette label, const std::string& texte) = 0;
    // Label10: a wilaya's name with its name in the other script (empty when none is shown), or
    // a text of the modes (a verdict, a blank) with an empty `autre`.
    virtual void montrerNom(const std::string& nom, const std::string& autre) = 0;

    // The whole list, in table order; nothing selected.
    virtual void remplirListe(const std::vector<LigneListe>& lignes) = 0;
    // Selects row r from the program (-1: none): the list scrolls to it and reports nothing.
    virtual void ListBox21Select(std::int32_t r) = 0;
    // true: in the list, arrows and type-ahead only select; a click or Enter reports the choice.
    virtual void ListBox21ChoixParValidation(bool actif) = 0;

    // The modal boxes; `description` is what a screen reader hears with the box's own text.
    // MessageBox returns IDOK, IDYES, IDNO, or IDCANCEL when closed.
    virtual std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags,
                                    const std::string& description = {}) = 0;
    // The index of the button pressed, -1 when closed without one.
    virtual std::int32_t BoiteChoix(const std::string& texte, const std::string& titre,
                                    const std::vector<std::string>& boutons, const std::string& description) = 0;
    virtual std::optional<std::int32_t> DemanderNombre(const std::string& texte, const std::string& titre,
                                                       std::int32_t min, std::int32_t max, std::int32_t valeur) = 0;

    // The row of `choix.noms` chosen; nothing when cancelled (Escape, the close box, "Annuler").
    virtual std::optional<std::int32_t> ChoisirEleve(const ChoixEleve& choix) = 0;

    virtual void nommer(Lecteur quoi, const std::string& texte) = 0;
    // Row `ligne` described by `texte`, every other row by nothing; -1 clears them all.
    virtual void decrireLigne(std::int32_t ligne, const std::string& texte) = 0;
    // The keyboard cursor on row `ligne` (-1: none). `contourSeul`: the region is red (a
    // question, a verdict) and only its outline may be drawn, never over its red.
    virtual void montrerCurseur(std::int32_t ligne, bool contourSeul) = 0;
    // The stopwatch's text ("Temps : 0 min 42 s"); empty hides it. Only once it is switched on.
    virtual void montrerChrono(const std::string& /*texte*/) {}

    // Whose answers the running exercise keeps ("Élève : Amina"), beside the stopwatch; empty
    // hides it. Sent only when it changes: a screen reader may say each text once.
    virtual void montrerEleve(const std::string& /*texte*/) {}

    // The language in use changed (textes/Catalogue.h: langue()): the shell writes its own fixed
    // texts (title, menus, captions) again and takes the language's direction. The session then
    // sends everything it shows again.
    virtual void changerLangue(const Langue& langue) = 0;
};

}  // namespace zarkane
