#pragma once

#include "fiches/Fiche.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zarkane {

// "fichier › Fiches à imprimer…": the teacher's sheets, with a preview, saved as PDF or
// printed through the system's print dialog.
class DialogueFiches : public QDialog {
    Q_OBJECT
public:
    explicit DialogueFiches(Edition edition, QWidget* parent = nullptr);

    // The sheet the choices describe.
    DemandeFiche demande() const;
    // Writes it; false (with the error box) when it cannot be written.
    bool enregistrer(const QString& chemin);
    // The preview as last drawn.
    QImage apercu() const { return apercu_; }

private:
    void actualiser();
    void demanderFichier();
    void imprimer();

    QComboBox* carte_;
    QComboBox* fiche_;
    QComboBox* noms_;
    QSpinBox* serie_;
    QComboBox* langue_;
    QLabel* vue_;
    QLabel* etat_;
    QImage apercu_;
};

class TForm1;

// Puts "Fiches à imprimer…" at the top of the window's first menu, behind a separator; the
// dialog opens on the window's edition, and the item follows the interface's language.
void ajouterMenuFiches(TForm1& fenetre);

}  // namespace zarkane
