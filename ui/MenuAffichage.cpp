// The "Affichage" menu: the display size (a new start, see TailleAffichage.h) and the high
// contrast of the panel.
#include "Erreurs.h"
#include "Reglages.h"
#include "TailleAffichage.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <stdexcept>
#include <string>

namespace zarkane {

namespace {

QString libelleTaille(int pourcent) {
    return QString::fromStdString(formater(T::TaillePourcent, {std::to_string(pourcent)}));
}

// The panel's colours with high contrast, as the page sets them: captions navy rather than
// white on the silver, reds dark enough for 4.5:1 (3:1 for the large verdict line).
struct CouleurContraste {
    // Object name of a QLabel under Panel2. utiliserContraste uses the label it finds without
    // testing it, so a name listed here must exist in the form.
    const char* label;
    const char* couleur;
};
constexpr CouleurContraste kContraste[] = {
    {"Label1", "navy"}, {"Label2", "navy"}, {"Label6", "#900000"}, {"Label4", "#b00000"}, {"Label8", "#c00000"},
};

}  // namespace

// Builds the menu once: a later call returns at once because menuAffichage_ is already set. The
// object names given here matter, since cocherTaille, utiliserContraste and appliquerTextes find
// the entries by name, the visible text changing with the language.
void TForm1::ajouterMenuAffichage() {
    if (menuAffichage_) return;
    menuAffichage_ = new QMenu(qTexte(T::MenuAffichage), ui->MainMenu1);
    menuAffichage_->setObjectName(QStringLiteral("Affichage1"));
    ui->MainMenu1->insertMenu(ui->Aide1->menuAction(), menuAffichage_);
    menuTaille_ = menuAffichage_->addMenu(qTexte(T::MenuTailleAffichage));
    menuTaille_->setObjectName(QStringLiteral("TailleAffichage1"));
    auto* groupe = new QActionGroup(menuTaille_);
    groupe->setExclusive(true);
    for (int pourcent : kTaillesAffichage) {
        QAction* a = menuTaille_->addAction(libelleTaille(pourcent));
        // The percentage is part of the name: 125 gives "Taille125". cocherTaille compares the
        // whole name, and appliquerTextes reads the number back after the first six characters.
        a->setObjectName(QStringLiteral("Taille%1").arg(pourcent));
        a->setCheckable(true);
        groupe->addAction(a);
        // triggered fires on a user's choice and not on setChecked, so cocherTaille can move the
        // mark without starting choisirTailleMenu again.
        connect(a, &QAction::triggered, this,
                [this, pourcent] { executerGarde([&] { choisirTailleMenu(pourcent); }); });
    }
    cocherTaille();
    QAction* contraste = menuAffichage_->addAction(qTexte(T::MenuContrasteEleve));
    contraste->setObjectName(QStringLiteral("Contraste1"));
    contraste->setCheckable(true);
    contraste->setChecked(contraste_);
    // Connected to triggered rather than toggled: utiliserContraste calls setChecked on this same
    // entry, which must not run the handler a second time.
    connect(contraste, &QAction::triggered, this, [this](bool eleve) {
        executerGarde([&] {
            // Applied before it is saved, so a failed save still leaves the chosen contrast on
            // screen for this run, with a message.
            utiliserContraste(eleve);
            try {
                enregistrerContraste(eleve);
            } catch (const std::runtime_error& e) {
                afficherErreur(QString::fromStdString(formater(T::ErreurContrasteEnregistre, {e.what()})));
            }
        });
    });
}

// Marks the entry of the size in use and clears the others. A size the menu does not offer leaves
// them all unmarked.
void TForm1::cocherTaille() {
    if (!menuTaille_) return;
    const QString nom = QStringLiteral("Taille%1").arg(tailleAffichage());
    for (QAction* a : menuTaille_->actions()) a->setChecked(a->objectName() == nom);
}

// The click has already moved the mark to the new entry, so it is first put back on the size in
// use; each early return below then leaves the menu right. Nothing happens for the current size,
// while a box is open or once the session is stopped.
void TForm1::choisirTailleMenu(int pourcent) {
    cocherTaille();  // checked again once the program starts at the new size
    if (pourcent == tailleAffichage()) return;
    if (session_->boiteOuverte() || session_->arretee()) return;
    const Modes& m = modes();
    // The question is asked only when a score or a running exercise would be interrupted; its
    // default button is No.
    if (m.NbBon != 0 || m.NbFaux != 0 || session_->enExercice()) {
        const std::string question = formater(T::RedemarrerTaille, {libelleTaille(pourcent).toStdString()});
        if (MessageBox(question, std::string(texte(T::MenuTailleAffichage)),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
    }
    // The size must be stored before the window closes. If that fails, the error is shown and the
    // program goes on at the old size.
    try {
        enregistrerTaille(pourcent);
    } catch (const std::runtime_error& e) {
        afficherErreur(QString::fromStdString(formater(T::ErreurTailleEnregistree, {e.what()})));
        return;
    }
    // Raised before close() and lowered again if the close is refused, so a window that stays open
    // keeps no pending restart.
    redemarrer_ = true;
    // Closed as by its close box: answers not yet written are tried again, or the user asked.
    if (!close()) redemarrer_ = false;
}

// Packs language, edition and names setting into one line that reprendre can read, such as
// "langue=ar;edition=48;noms=1".
std::string TForm1::etatDeReprise() const {
    return "langue=" + std::string(langue().code) + ";edition=" + std::to_string(donneesEdition(edition()).nombre) +
           ";noms=" + (nomsArabes() ? "1" : "0");
}

// Applies the parts in the order they come in the text. Unknown keys, an edition number that
// matches no edition and a names value other than 0 or 1 are skipped, so an empty or partial state
// changes only what it holds.
void TForm1::reprendre(const std::string& etat) {
    for (const QString& partie : QString::fromStdString(etat).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString cle = partie.section(QLatin1Char('='), 0, 0);
        const QString valeur = partie.section(QLatin1Char('='), 1);
        if (cle == QLatin1String("langue")) {
            utiliserLangue(valeur.toStdString());
        } else if (cle == QLatin1String("edition")) {
            for (Edition e : kEditions)
                if (QString::number(donneesEdition(e).nombre) == valeur) changerEdition(e);
        } else if (cle == QLatin1String("noms") && (valeur == QLatin1String("1") || valeur == QLatin1String("0"))) {
            afficherNomsArabes(valeur == QLatin1String("1"));
        }
    }
}

// Can run before the menu exists: contraste_ is kept and ajouterMenuAffichage reads it for the
// entry's first mark.
void TForm1::utiliserContraste(bool eleve) {
    contraste_ = eleve;
    if (menuAffichage_)
        if (auto* a = menuAffichage_->findChild<QAction*>(QStringLiteral("Contraste1"))) a->setChecked(eleve);
    // The colour alone, not background-color.
    static const QRegularExpression couleur(QStringLiteral("(^|;)\\s*color:\\s*[^;]*;"));
    for (const CouleurContraste& c : kContraste) {
        auto* l = ui->Panel2->findChild<QLabel*>(QLatin1String(c.label));
        const QString voulue =
            eleve ? QLatin1String(c.couleur)
            : QLatin1String(c.label) == QLatin1String("Label1") || QLatin1String(c.label) == QLatin1String("Label2")
                ? QStringLiteral("white")
                : QStringLiteral("red");
        QString feuille = l->styleSheet();
        // Group 1 puts back the start or the semicolon that was matched: "background-color:
        // silver; color: red;" becomes "background-color: silver; color: navy;". A colour is
        // matched only if a semicolon closes it.
        feuille.replace(couleur, QStringLiteral("\\1 color: %1;").arg(voulue));
        // A sheet that already has the wanted colour, or has none to replace, is not set again.
        if (feuille == l->styleSheet()) continue;
        const QFont police = l->font();  // a narrowed face stays narrowed
        l->setStyleSheet(feuille);
        l->setFont(police);
    }
}

}  // namespace zarkane
