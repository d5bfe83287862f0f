// The window's fixed texts and its menus, from the catalogue.
#include "Erreurs.h"
#include "Miroir.h"
#include "Traductions.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <utility>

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
    ui->Image->setBulle(qTexte(T::BulleCarte));
    // The menus are built by separate calls, so each is retitled only if it exists; one built
    // later takes its texts from the catalogue at that time.
    if (menuCarte_) {
        menuCarte_->setTitle(qTexte(T::MenuCarte));
        // Entries are recognised by object name, which stays the same in every language, and not
        // by their text, which is what changes here.
        for (QAction* a : menuCarte_->actions()) {
            for (Edition e : kEditions)
                if (a->objectName() == QStringLiteral("Wilayas%1").arg(donneesEdition(e).nombre))
                    a->setText(qTexte(donneesEdition(e).titre));
            if (a->objectName() == QLatin1String("NomsArabes1")) a->setText(qTexte(libelleNomsAutres()));
        }
    }
    // Only the title changes: the entries keep each language's own name.
    if (menuLangue_) menuLangue_->setTitle(qTexte(T::MenuLangue));
    // menuTaille_ is created together with menuAffichage_, so one test covers both.
    if (menuAffichage_) {
        menuAffichage_->setTitle(qTexte(T::MenuAffichage));
        menuTaille_->setTitle(qTexte(T::MenuTailleAffichage));
        // Skips the six letters of "Taille" to get the number back: "Taille150" gives "150".
        for (QAction* a : menuTaille_->actions())
            a->setText(QString::fromStdString(formater(T::TaillePourcent, {a->objectName().mid(6).toStdString()})));
        if (auto* a = menuAffichage_->findChild<QAction*>(QStringLiteral("Contraste1")))
            a->setText(qTexte(T::MenuContrasteEleve));
    }
    // The credit is optional. Its new text may have another width, so it goes through
    // tenirDansLaBarre again.
    if (auto* credit = ui->StatusBar1->findChild<QLabel*>(QStringLiteral("CreditCarte"))) {
        credit->setText(qTexte(T::BarreCreditOsm));
        tenirDansLaBarre(credit);
    }
    // The items added at start-up by other rooms, found by name.
    for (const auto& [nom, id] :
         {std::pair{"MesProgres1", T::MenuMesProgres}, std::pair{"Chronometre1", T::MenuChronometre},
          std::pair{"ChangerEleve1", T::MenuChangerEleve}, std::pair{"Serie1", T::MenuSerie},
          std::pair{"Fiches1", T::MenuFichesAImprimer}})
        if (auto* a = findChild<QAction*>(QLatin1String(nom))) a->setText(qTexte(id));
}

// The language in use changed: Qt's own texts, the direction, then every fixed text; the
// session sends the rest after.
void TForm1::changerLangue(const Langue& l) {
    // Set before Qt's own texts are loaded: once set, the direction no longer follows theirs.
    QApplication::setLayoutDirection(l.sens == Sens::DroiteAGauche ? Qt::RightToLeft : Qt::LeftToRight);
    installerTraductions(l.code);
    // miroir_ holds the direction the layout was last put in. Reflecting only when it differs
    // means that French to English leaves the panel alone, while French to Arabic and back
    // reflects it once each way.
    if (isRightToLeft() != miroir_) {
        refleter(ui->Client);
        miroir_ = isRightToLeft();
    }
    redresserLegendes(l.code == "ar");
    // Comes before the captions are adjusted, because ajusterLegende must work on the new texts.
    appliquerTextes();
    for (QLabel* f : {ui->Label7, ui->Label5, ui->Label6, ui->Label1, ui->Label2}) ajusterLegende(f);
    degagerEtiquettes();
    cocherLangue();
    // Called last, so a listener finds the window's own texts and marks already in the new
    // language.
    if (onLangue) onLangue();
}

// No member records that this was done; the presence of Situer1 in the Mode menu is the test, and
// a second call adds nothing.
void TForm1::ajouterMenuExercices() {
    if (ui->Mode1->actions().contains(ui->Situer1)) return;
    ui->Mode1->addSeparator();
    ui->Mode1->addAction(ui->Situer1);
    ui->Mode1->addAction(ui->Numeros1);
    QAction* serie = ui->Mode1->addAction(qTexte(T::MenuSerie));
    // The name under which appliquerTextes finds this entry to translate it again.
    serie->setObjectName(QStringLiteral("Serie1"));
    connect(serie, &QAction::triggered, this, [this] { executerGarde([&] { session_->serie(); }); });
}

void TForm1::ajouterMenuCarte() {
    if (menuCarte_) return;
    menuCarte_ = new QMenu(qTexte(T::MenuCarte), ui->MainMenu1);
    menuCarte_->setObjectName(QStringLiteral("Carte1"));
    // Inserted just before the help menu, as the display and language menus are, so these menus
    // stand in the order in which their methods are first called.
    ui->MainMenu1->insertMenu(ui->Aide1->menuAction(), menuCarte_);
    auto* groupe = new QActionGroup(menuCarte_);
    groupe->setExclusive(true);
    for (Edition e : kEditions) {
        const DonneesEdition& d = donneesEdition(e);
        QAction* a = menuCarte_->addAction(qTexte(d.titre));
        // Named after the edition's number, the key by which cocherEdition and appliquerTextes
        // find it.
        a->setObjectName(QStringLiteral("Wilayas%1").arg(d.nombre));
        a->setCheckable(true);
        a->setChecked(e == edition());
        groupe->addAction(a);
        // The edition is captured by value because the loop variable is gone when the user clicks.
        // triggered is not sent by setChecked, so cocherEdition does not change the edition again.
        connect(a, &QAction::triggered, this, [this, e] { executerGarde([&] { changerEdition(e); }); });
    }
    menuCarte_->addSeparator();
    QAction* arabe = menuCarte_->addAction(qTexte(libelleNomsAutres()));
    arabe->setObjectName(QStringLiteral("NomsArabes1"));
    arabe->setCheckable(true);
    // Set before the connection below, so the initial state does not call afficherNomsArabes.
    arabe->setChecked(nomsArabes());
    // toggled, unlike the other entries: a setChecked from code that changes the state also runs
    // afficherNomsArabes.
    connect(arabe, &QAction::toggled, this, [this](bool oui) { executerGarde([&] { afficherNomsArabes(oui); }); });
}

void TForm1::ajouterMenuLangue() {
    if (menuLangue_) return;
    menuLangue_ = new QMenu(qTexte(T::MenuLangue), ui->MainMenu1);
    menuLangue_->setObjectName(QStringLiteral("Langue1"));
    ui->MainMenu1->insertMenu(ui->Aide1->menuAction(), menuLangue_);
    auto* groupe = new QActionGroup(menuLangue_);
    groupe->setExclusive(true);
    // Each language named in its own words, whatever the language in use.
    for (const Langue& l : langues()) {
        // Built from pointer and length, so the text needs no terminating zero.
        const QString code = QString::fromUtf8(l.code.data(), static_cast<qsizetype>(l.code.size()));
        QAction* a = menuLangue_->addAction(QString::fromUtf8(l.nom.data(), static_cast<qsizetype>(l.nom.size())));
        a->setObjectName(QStringLiteral("Langue_") + code);
        a->setCheckable(true);
        a->setChecked(l.code == langue().code);
        groupe->addAction(a);
        // The handler owns a copy of the code, so it does not depend on the loop's entry when the
        // click comes.
        connect(a, &QAction::triggered, this,
                [this, c = std::string(l.code)] { executerGarde([&] { choisirLangueMenu(c); }); });
    }
}

// Only the matching entry is set; the exclusive group clears the one marked before. An unknown
// code leaves the marks as they are.
void TForm1::cocherLangue() {
    if (!menuLangue_) return;
    const QString nom = QStringLiteral("Langue_") +
                        QString::fromUtf8(langue().code.data(), static_cast<qsizetype>(langue().code.size()));
    for (QAction* a : menuLangue_->actions())
        if (a->objectName() == nom) a->setChecked(true);
}

// Touches the matching entry alone and lets the group clear the old one. Setting every entry by
// comparison, as cocherTaille does, would also uncheck the Arabic names entry, which shares this
// menu but not the group, and its toggled signal would switch the names.
void TForm1::cocherEdition() {
    if (!menuCarte_) return;
    const QString nom = QStringLiteral("Wilayas%1").arg(donneesEdition(edition()).nombre);
    for (QAction* a : menuCarte_->actions())
        if (a->objectName() == nom) a->setChecked(true);
}

}  // namespace zarkane
