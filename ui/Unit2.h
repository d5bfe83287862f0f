#pragma once

#include "DialogueOk.h"

#include <memory>

namespace Ui {
class TForm2;
}

namespace zarkane {

// The exit notice: the program's picture and OK, shown when the user quits by the menu.
class TForm2 : public DialogueOk {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;
    // The notice's texts in the language in use.
    void appliquerTextes();

private:
    std::unique_ptr<Ui::TForm2> ui;
};

}  // namespace zarkane
