#pragma once

#include <QIcon>

#include <memory>

namespace zarkane {

class TForm1;
class TAboutBox;
class TForm2;

// The program's three windows, created in this order: the main window (shown), then the
// about box and the exit notice (hidden, shown modally by the menu commands).
struct Fenetres {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm2> form2;

    Fenetres();
    ~Fenetres();
    Fenetres(Fenetres&&) noexcept;
};

Fenetres creerFenetres();

// The program's icon, at every size drawn for it.
QIcon iconeZarkane();

}  // namespace zarkane
