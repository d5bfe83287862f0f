#pragma once

#include "session/Ecran.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace zarkane {

// "Qui fait l'exercice ?": the pupils one whole name a row, a field above that keeps the rows
// whose words begin with what is typed (Session::eleveTrouve), OK and Cancel. Enter or a double
// click chooses the selected row; Escape, Cancel and the close box choose nothing.
class DialogueEleve : public QDialog {
    Q_OBJECT

public:
    DialogueEleve(const ChoixEleve& choix, QWidget* parent);
    // The row of the choice's names chosen; -1 before any.
    int choisi() const;

private:
    void filtrer(const QString& filtre);
    void accepterSiChoisi();
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    QLineEdit* filtre_;
    QListWidget* liste_;
    std::vector<std::string> noms_;
};

}  // namespace zarkane
