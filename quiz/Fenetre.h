#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarkane {

// Windows MessageBox flags and results, as the mode logic speaks them.
inline constexpr std::uint32_t MB_OK = 0x00;
inline constexpr std::uint32_t MB_YESNO = 0x04;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
// "Non" is the default button (Enter): for a question whose "Oui" loses something.
inline constexpr std::uint32_t MB_DEFBUTTON2 = 0x100;
inline constexpr std::int32_t IDOK = 1;
inline constexpr std::int32_t IDCANCEL = 2;
inline constexpr std::int32_t IDYES = 6;
inline constexpr std::int32_t IDNO = 7;

// The labels of the main window that the mode logic writes. Label1 and Label2, the headings
// over the wilaya and the postal code, are rewritten only by the exercises.
enum class Etiquette { Label3, Label4, Label8, Label10, Label11, Label1, Label2 };

// What the mode logic needs of the main window. Texts are UTF-8.
class Fenetre {
public:
    virtual ~Fenetre() = default;

    virtual void setCaption(Etiquette label, const std::string& texte) = 0;
    // Label10 and Label11 name row r of the table: its name and postal code.
    virtual void afficherLigne(std::int32_t /*r*/, const std::string& nom, const std::string& code) {
        setCaption(Etiquette::Label10, nom);
        setCaption(Etiquette::Label11, code);
    }

    // Row r's name as the window shows it; `nom` is the table's (French) one, the default.
    virtual std::string nomAffiche(std::int32_t /*r*/, const std::string& nom) const { return nom; }

    virtual std::int32_t ListBox21Count() const = 0;
    virtual std::string ListBox21Item(std::int32_t r) const = 0;
    virtual bool ListBox21Selected(std::int32_t r) const = 0;
    // Selects row r from the program: the list scrolls to it, and no ListBox21Click follows.
    virtual void ListBox21Select(std::int32_t r) = 0;

    // Modal box; returns the button pressed (IDOK, IDYES, IDNO, or IDCANCEL when closed).
    virtual std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) = 0;

    // What the exercises and the map's keyboard cursor add. A window that lacks them keeps
    // the defaults: every end box closed, every number prompt cancelled, nothing shown.

    // Modal box with the given buttons, captioned `titre`; returns the index of the button
    // pressed, or -1 when the box is closed without one.
    virtual std::int32_t BoiteChoix(const std::string& /*texte*/, const std::string& /*titre*/,
                                    const std::vector<std::string>& /*boutons*/) {
        return -1;
    }
    // Modal prompt for a whole number from min to max, offering `valeur`; nothing when cancelled.
    virtual std::optional<std::int32_t> DemanderNombre(const std::string& /*texte*/, const std::string& /*titre*/,
                                                       std::int32_t /*min*/, std::int32_t /*max*/,
                                                       std::int32_t /*valeur*/) {
        return std::nullopt;
    }
    // true: in the list, arrows and type-ahead only select; a click or Enter reports the choice.
    // false: every change of the selection by the user is reported (the default).
    virtual void ListBox21ChoixParValidation(bool /*actif*/) {}
    // What a screen reader says of the map and the list besides their names: the exercise's
    // question and last verdict; empty for the default description.
    virtual void decrireExercice(const std::string& /*texte*/) {}
    // The keyboard cursor on row `ligne` (-1: none), with what a screen reader says of it.
    virtual void montrerCurseur(std::int32_t /*ligne*/, const std::string& /*texteLecteur*/) {}
};

}  // namespace zarkane
