/*
 * Builds the exit notice from its form and fixes its size at construction; appliquerTextes
 * rewrites its three texts in place.
 */
#include "Unit2.h"

#include "Legende.h"
#include "PixelsNets.h"
#include "TexteQt.h"
#include "ui_Unit2.h"

#include <algorithm>

namespace zarkane {

TForm2::TForm2(QWidget* parent) : DialogueOk(parent, {}), ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    setWindowTitle(qTexte(T::NomProgramme));
    ui->BitBtn1->setText(qTexte(T::BoutonOk));
    ui->Image1->setAccessibleName(qTexte(T::SortieImage));
    preparerBoutonOk(ui->BitBtn1);
    peindreSansLissage(ui->Image1);

    // Wider than designed only if the caption needs it; the content stays centred.
    const int largeur = std::max(width(), largeurLegende(windowTitle()));
    // Half the extra width: 200 widened to 261 gives 30, the odd pixel falling on the right.
    const int decalage = (largeur - width()) / 2;
    // Direct children only: deeper widgets move with their parent and would otherwise shift twice.
    for (QWidget* composant : ui->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        composant->move(composant->pos() + QPoint(decalage, 0));
    setFixedSize(largeur, height());
}

// Defined here because unique_ptr needs the complete Ui::TForm2, which the header only declares.
TForm2::~TForm2() = default;

void TForm2::appliquerTextes() {
    setWindowTitle(qTexte(T::NomProgramme));
    ui->BitBtn1->setText(qTexte(T::BoutonOk));
    ui->Image1->setAccessibleName(qTexte(T::SortieImage));
}

}  // namespace zarkane
