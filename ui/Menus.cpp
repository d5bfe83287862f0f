// The window's fixed texts and its menus, from the catalogue.
#include "Erreurs.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace zarkane {

// The form keeps the layout and the object names; its texts are the catalogue's.
void TForm1::appliquerTextes() {
    setWindowTitle(qTexte(T::TitreFenetre));
    ui->ChoixduContinent1->setTitle(qTexte(T::MenuFichier));
    ui->Quitter1->setText(qTexte(T::MenuQuitter));
    ui->Mode1->setTitle(qTexte(T::MenuMode));
    ui->Apprentissage1->setText(qTexte(T::MenuApprentissage));
    ui->interrogation1->setText(qTexte(T::MenuInterrogation));
    ui->Situer1->setText(qTexte(T::Situer));
    ui->Numeros1->setText(qTexte(T::Numeros));
    ui->Aide1->setTitle(qTexte(T::MenuAide));
    ui->Aproposde1->setText(qTexte(T::MenuAPropos));
    ui->Label7->setText(qTexte(T::PanneauScore));
    ui->Label5->setText(qTexte(T::PanneauBon));
    ui->Label6->setText(qTexte(T::PanneauFaux));
    ui->Label1->setText(qTexte(T::EnTeteWilayas));
    ui->Label2->setText(qTexte(T::EnTeteCodePostal));
    ui->Label3->setText(QStringLiteral("0"));
    ui->Label4->setText(QStringLiteral("0"));
    ui->Image->setBulle(qTexte(T::BulleCarte));
}

void TForm1::ajouterMenuExercices() {
    if (ui->Mode1->actions().contains(ui->Situer1)) return;
    ui->Mode1->addSeparator();
    ui->Mode1->addAction(ui->Situer1);
    ui->Mode1->addAction(ui->Numeros1);
}

void TForm1::ajouterMenuCarte() {
    if (menuCarte_) return;
    menuCarte_ = new QMenu(qTexte(T::MenuCarte), ui->MainMenu1);
    menuCarte_->setObjectName(QStringLiteral("Carte1"));
    ui->MainMenu1->insertMenu(ui->Aide1->menuAction(), menuCarte_);
    auto* groupe = new QActionGroup(menuCarte_);
    groupe->setExclusive(true);
    for (Edition e : kEditions) {
        const DonneesEdition& d = donneesEdition(e);
        QAction* a = menuCarte_->addAction(qTexte(d.titre));
        a->setObjectName(QStringLiteral("Wilayas%1").arg(d.nombre));
        a->setCheckable(true);
        a->setChecked(e == edition());
        groupe->addAction(a);
        connect(a, &QAction::triggered, this, [this, e] { executerGarde([&] { changerEdition(e); }); });
    }
    menuCarte_->addSeparator();
    QAction* arabe = menuCarte_->addAction(qTexte(T::MenuNomsArabes));
    arabe->setObjectName(QStringLiteral("NomsArabes1"));
    arabe->setCheckable(true);
    arabe->setChecked(nomsArabes());
    connect(arabe, &QAction::toggled, this, [this](bool oui) { executerGarde([&] { afficherNomsArabes(oui); }); });
}

void TForm1::cocherEdition() {
    if (!menuCarte_) return;
    const QString nom = QStringLiteral("Wilayas%1").arg(donneesEdition(edition()).nombre);
    for (QAction* a : menuCarte_->actions())
        if (a->objectName() == nom) a->setChecked(true);
}

}  // namespace zarkane
