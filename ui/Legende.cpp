#include "Legende.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace zarkane {

int largeurLegende(const QString& titre) {
    // Qt's own guess at the window manager's title font, the one QMessageBox uses too.
    QFont police = QApplication::font("QMdiSubWindowTitleBar");
    police.setBold(true);
    const QFontMetrics mesure(police);
    // A caption-bar box is about a text line high and square, with a little space around.
    const int boite = mesure.height() + 8;
    constexpr int boites = 4;
    constexpr int marges = 2 * 8;
    return mesure.horizontalAdvance(titre) + boites * boite + marges;
}

// QMessageBox sets its own fixed size from its layout's minimum width, so the width is asked
// for by an empty item sharing the button row's cells, which adds no height.
void elargirPourLegende(QMessageBox& boite) {
    auto* grille = qobject_cast<QGridLayout*>(boite.layout());
    auto* boutons = boite.findChild<QDialogButtonBox*>();
    const int indice = grille && boutons ? grille->indexOf(boutons) : -1;
    if (indice < 0) return;
    int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
    grille->getItemPosition(indice, &ligne, &colonne, &lignes, &colonnes);
    const QMargins marges = grille->contentsMargins();
    const int largeur = largeurLegende(boite.windowTitle()) - marges.left() - marges.right();
    grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), ligne, colonne, 1, colonnes);
}

}  // namespace zarkane
