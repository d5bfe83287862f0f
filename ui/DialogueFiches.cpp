/*
 * Runs the dialog that previews, saves and prints a sheet, and adds the menu item that opens it.
 * The widgets hold the choices: demande() reads them afresh, and the preview, the PDF and the
 * printout each start from its result. A changed choice runs actualiser, which redraws the preview
 * and clears the status line. The handlers that do this work go through executerGarde, so an
 * exception ends in an error box instead of escaping into Qt's event loop.
 */
#include "DialogueFiches.h"

#include "impression/DessinFiche.h"

#include "Erreurs.h"
#include "TexteQt.h"
#include "Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>

namespace zarkane {

namespace {

// The preview's width on screen, logical pixels: the whole page readable at a glance.
constexpr int kLargeurApercu = 380;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

DialogueFiches::DialogueFiches(Edition edition, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogueFiches"));
    setWindowTitle(qTexte(T::FichesTitre));

    carte_ = new QComboBox(this);
    carte_->setObjectName(QStringLiteral("carteFiche"));
    for (Edition e : kEditions) carte_->addItem(qTexte(donneesEdition(e).titre), static_cast<int>(e));
    // Found by its data, not its position, so the order of kEditions does not matter.
    carte_->setCurrentIndex(carte_->findData(static_cast<int>(edition)));
    fiche_ = new QComboBox(this);
    fiche_->setObjectName(QStringLiteral("genreFiche"));
    fiche_->addItem(qTexte(T::FicheCarteMuette), static_cast<int>(GenreFiche::CarteMuette));
    fiche_->addItem(qTexte(T::FichePlacer), static_cast<int>(GenreFiche::PlacerWilayas));
    fiche_->addItem(qTexte(T::FicheCorrige), static_cast<int>(GenreFiche::Corrige));
    noms_ = new QComboBox(this);
    noms_->setObjectName(QStringLiteral("nomsFiche"));
    noms_->addItem(qTexte(T::FichesDixNoms), 10);
    noms_->addItem(qTexte(T::FichesVingtNoms), 20);
    noms_->addItem(qTexte(T::FichesTousLesNoms), kTousLesNoms);
    serie_ = new QSpinBox(this);
    serie_->setObjectName(QStringLiteral("serieFiche"));
    serie_->setRange(kPremiereSerie, kDerniereSerie);
    langue_ = new QComboBox(this);
    langue_->setObjectName(QStringLiteral("langueFiche"));
    // The sheets are in the two languages of the school.
    for (const Langue& l : langues())
        if (l.code == "fr" || l.code == "ar") langue_->addItem(q(l.nom), q(l.code));
    // An interface language without sheets is not found (-1), and the first row added stays
    // selected.
    if (const int i = langue_->findData(q(langue().code)); i >= 0) langue_->setCurrentIndex(i);

    auto* choix = new QFormLayout;
    auto ligne = [&](T id, QWidget* w) {
        auto* l = new QLabel(qTexte(id), this);
        l->setBuddy(w);
        choix->addRow(l, w);
    };
    ligne(T::FichesCarte, carte_);
    ligne(T::FichesFiche, fiche_);
    ligne(T::FichesNoms, noms_);
    ligne(T::FichesSerie, serie_);
    ligne(T::FichesLangue, langue_);

    auto* enregistrer = new QPushButton(qTexte(T::FichesEnregistrer), this);
    enregistrer->setObjectName(QStringLiteral("enregistrerFiche"));
    auto* imprimer = new QPushButton(qTexte(T::FichesImprimer), this);
    imprimer->setObjectName(QStringLiteral("imprimerFiche"));
    auto* boutons = new QDialogButtonBox(this);
    // ActionRole buttons neither accept nor reject, so the dialog stays open after saving or
    // printing and another sheet can follow.
    boutons->addButton(enregistrer, QDialogButtonBox::ActionRole);
    boutons->addButton(imprimer, QDialogButtonBox::ActionRole);
    QPushButton* fermer = boutons->addButton(qTexte(T::Fermer), QDialogButtonBox::RejectRole);
    fermer->setObjectName(QStringLiteral("fermerFiches"));
    enregistrer->setDefault(true);

    etat_ = new QLabel(this);
    etat_->setObjectName(QStringLiteral("etatFiche"));
    etat_->setWordWrap(true);
    etat_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    vue_ = new QLabel(this);
    vue_->setObjectName(QStringLiteral("apercuFiche"));
    vue_->setAccessibleName(qTexte(T::FichesApercu));
    vue_->setFrameShape(QFrame::Box);
    // Keeps the page's proportions, 380 by about 537, plus one pixel on each side for the frame.
    vue_->setFixedSize(kLargeurApercu + 2, static_cast<int>(std::lround(kLargeurApercu * kHauteurA4 / kLargeurA4)) + 2);

    auto* gauche = new QVBoxLayout;
    gauche->addLayout(choix);
    gauche->addStretch(1);
    gauche->addWidget(etat_);
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche, 1);
    haut->addWidget(vue_);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(boutons);

    // Connected only once the widgets are filled, so setting the first choices draws nothing; the
    // call to actualiser below draws the first preview.
    for (QComboBox* c : {carte_, fiche_, noms_, langue_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { executerGarde([this] { actualiser(); }); });
    connect(serie_, &QSpinBox::valueChanged, this, [this] { executerGarde([this] { actualiser(); }); });
    connect(enregistrer, &QPushButton::clicked, this, [this] { executerGarde([this] { demanderFichier(); }); });
    connect(imprimer, &QPushButton::clicked, this, [this] { executerGarde([this] { this->imprimer(); }); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    actualiser();
}

// Each combo box carries its value as item data, so the translated labels are never parsed. The
// use of langueDeCode's result relies on langue_ holding only codes taken from langues().
DemandeFiche DialogueFiches::demande() const {
    DemandeFiche d;
    d.edition = static_cast<Edition>(carte_->currentData().toInt());
    d.genre = static_cast<GenreFiche>(fiche_->currentData().toInt());
    d.noms = noms_->currentData().toInt();
    d.serie = serie_->value();
    d.langue = langueDeCode(langue_->currentData().toString().toStdString())->code;
    return d;
}

void DialogueFiches::actualiser() {
    const DemandeFiche d = demande();
    // A blank map shows every number: neither the names nor the series change it.
    noms_->setEnabled(d.genre != GenreFiche::CarteMuette);
    serie_->setEnabled(d.genre != GenreFiche::CarteMuette);
    // Drawn in device pixels, then marked with the ratio so that it still fills 380 logical
    // pixels: at a ratio of 1.5 the image is 570 pixels wide and stays sharp.
    const qreal densite = devicePixelRatioF();
    apercu_ = apercuFiche(d, static_cast<int>(std::lround(kLargeurApercu * densite)));
    QPixmap image = QPixmap::fromImage(apercu_);
    image.setDevicePixelRatio(densite);
    vue_->setPixmap(image);
    // A message about the last sheet saved or printed would no longer match the choices.
    etat_->clear();
}

// Catches failures itself, although demanderFichier already runs under executerGarde, because a
// direct caller needs the false.
bool DialogueFiches::enregistrer(const QString& chemin) {
    try {
        ecrireFichePdf(demande(), chemin);
    } catch (const std::exception& e) {
        // Removes an earlier success message before the box reports this failure.
        etat_->clear();
        afficherErreur(QString::fromUtf8(e.what()));
        return false;
    }
    etat_->setText(qTexte(T::FichesEnregistree).replace(QStringLiteral("{1}"), QDir::toNativeSeparators(chemin)));
    return true;
}

void DialogueFiches::demanderFichier() {
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the system names no documents folder or the one it names
    // does not exist.
    if (dossier.isEmpty() || !QDir(dossier).exists()) dossier = QDir::homePath();
    const QString chemin =
        QFileDialog::getSaveFileName(this, qTexte(T::FichesEnregistrerTitre),
                                     QDir(dossier).filePath(nomDeFichier(demande())), qTexte(T::FichesFiltrePdf));
    // An empty path means the file dialog was cancelled: nothing is written and the status line
    // stays as it was.
    if (!chemin.isEmpty()) enregistrer(chemin);
}

void DialogueFiches::imprimer() {
    const DemandeFiche d = demande();
    // Composed before the print dialog opens, so a sheet that cannot be composed fails before the
    // user picks a printer.
    const ContenuFiche fiche = composerFiche(d);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    imprimante.setFullPage(true);  // the sheet keeps its own margins
    imprimante.setDocName(QString::fromStdString(fiche.titre));
    QPrintDialog dialogue(&imprimante, this);
    if (dialogue.exec() != QDialog::Accepted) return;
    QPainter p;
    // The exception goes up to the click handler's executerGarde, which shows it.
    if (!p.begin(&imprimante))
        throw std::runtime_error(remplir(texte(T::FichesErreurEcriture), {imprimante.printerName().toStdString(),
                                                                          imprimante.outputFileName().toStdString()}));
    // Dots per inch over 25.4 gives dots per millimetre: 600 dpi is about 23.6.
    dessinerFiche(p, fiche, carteVectorielle(d.edition), imprimante.resolution() / 25.4);
    p.end();
    etat_->setText(qTexte(T::FichesImprimee));
}

void ajouterMenuFiches(TForm1& fenetre) {
    auto* menu = fenetre.findChild<QMenu*>(QStringLiteral("ChoixduContinent1"));
    // A second call finds Fiches1 and stops, so there is neither a second item nor a second
    // wrapping of onLangue.
    if (!menu || menu->findChild<QAction*>(QStringLiteral("Fiches1"))) return;
    auto* action = new QAction(qTexte(T::MenuFichesAImprimer), menu);
    action->setObjectName(QStringLiteral("Fiches1"));
    // Both insertions go before the old first item, which leaves the new item, the separator, then
    // the old one. In an empty menu value(0) is null, and Qt appends instead.
    QAction* premiere = menu->actions().value(0);
    menu->insertAction(premiere, action);
    menu->insertSeparator(premiere);
    QObject::connect(action, &QAction::triggered, &fenetre, [&fenetre] {
        executerGarde([&] {
            // The edition is read at each opening, so the dialog follows the map the window shows
            // then.
            DialogueFiches dialogue(fenetre.edition(), &fenetre);
            dialogue.exec();
        });
    });
    // Wraps the callback already there instead of replacing it. Call this after creerFenetres,
    // whose plain assignment to onLangue would otherwise drop the item's update.
    fenetre.onLangue = [avant = fenetre.onLangue, action] {
        if (avant) avant();
        action->setText(qTexte(T::MenuFichesAImprimer));
    };
}

}  // namespace zarkane
