#pragma once

#include <cstdint>
#include <string>

namespace zarkane {

// Windows MessageBox flags and results, as the mode logic speaks them.
inline constexpr std::uint32_t MB_OK = 0x00;
inline constexpr std::uint32_t MB_YESNO = 0x04;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr std::int32_t IDOK = 1;
inline constexpr std::int32_t IDCANCEL = 2;
inline constexpr std::int32_t IDYES = 6;
inline constexpr std::int32_t IDNO = 7;

// The labels of the main window that the mode logic writes.
enum class Etiquette { Label3, Label4, Label8, Label10, Label11 };

// What the mode logic needs of the main window. Texts are UTF-8.
class Fenetre {
public:
    virtual ~Fenetre() = default;

    virtual void setCaption(Etiquette label, const std::string& texte) = 0;

    virtual std::int32_t ListBox21Count() const = 0;
    virtual std::string ListBox21Item(std::int32_t r) const = 0;
    virtual bool ListBox21Selected(std::int32_t r) const = 0;
    // Selects row r from the program: the list scrolls to it, and no ListBox21Click follows.
    virtual void ListBox21Select(std::int32_t r) = 0;

    // Modal box; returns the button pressed (IDOK, IDYES, IDNO, or IDCANCEL when closed).
    virtual std::int32_t MessageBox(const std::string& texte, const std::string& titre,
                                    std::uint32_t flags) = 0;
};

}  // namespace zarkane
