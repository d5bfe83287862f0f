#include "Unit1.h"

#include "Accessibilite.h"
#include "Erreurs.h"
#include "FinSurSignal.h"
#include "Miroir.h"
#include "Reglages.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QResource>
#include <QShowEvent>
#include <QStatusBar>

#include <cstdio>
#include <span>
#include <stdexcept>
#include <string_view>

namespace zarkane {

TForm1* Form1 = nullptr;

namespace {

Bitmap chargerCarte(std::string_view fichier = "algerie.bmp") {
    // Straight from the resource: one decompressed buffer, no file device copying it again.
    const QResource ressource(QStringLiteral(":/carte/") +
                              QString::fromUtf8(fichier.data(), static_cast<qsizetype>(fichier.size())));
    if (!ressource.isValid()) throw std::runtime_error(std::string(texte(T::ErreurCarteAbsente)));
    const QByteArray octets = ressource.uncompressedData();
    return lireBmp(
        std::span(reinterpret_cast<const std::uint8_t*>(octets.constData()), static_cast<std::size_t>(octets.size())));
}

// The display pictures for high-density screens; a missing one leaves that scale to the 1× picture.
std::unique_ptr<AffichageCarte> chargerAffichages(const Bitmap& image, const TableWilayas& table,
                                                  std::string_view fichier = "algerie.bmp") {
    auto a = std::make_unique<AffichageCarte>(image.largeur(), image.hauteur(), table.pointsReference());
    // <name>-2x.png and <name>-3x.png beside <name>.bmp.
    const QString nom = QString::fromUtf8(fichier.data(), static_cast<qsizetype>(fichier.size())).chopped(4);
    for (int echelle : {2, 3})
        a->ajouterPlusTard(
            echelle, [echelle, nom] { return QImage(QStringLiteral(":/carte/%1-%2x.png").arg(nom).arg(echelle)); });
    return a;
}

}  // namespace

TForm1::TForm1(QWidget* parent, const ColonnesSource& source) : QMainWindow(parent), ui(new Ui::TForm1) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    appliquerTextes();
    ui->Label3->setText(QStringLiteral("0"));
    ui->Label4->setText(QStringLiteral("0"));
    // The labels with fixed texts size to them like the others, at the form's positions: the
    // form's sizes fit the designed fonts only, and a fallback face is often wider.
    for (QLabel* l : ui->Panel2->findChildren<QLabel*>()) {
        l->ensurePolished();  // the font comes from the style sheet
        l->adjustSize();
        policesOrigine_.insert(l, l->font());
        placesOrigine_.insert(l, l->pos());
        alignementsOrigine_.insert(l, l->alignment());
    }
    for (QLabel* l : {ui->Label7, ui->Label5, ui->Label6, ui->Label1, ui->Label2})
        ajusterEtiquette(Etiquette::Label1, l);
    degagerEtiquettes();
    yLabel10_ = ui->Label10->y();
    // Built in a right-to-left application: the form's places mirrored once.
    if (isRightToLeft()) {
        refleter(ui->Client);
        miroir_ = true;
    }
    installerAccessibilite();
    ui->Label5->setBuddy(ui->Label3);
    ui->Label6->setBuddy(ui->Label4);

    // Mode 0 and AncienPoint (140, 200) are the starting values of Modes and Carte; building
    // the table runs the copy of the source columns into the working ones.
    session_ = std::make_unique<Session>(*this, chargerCarte(), source);
    session_->demarrer();

    affichage_ = chargerAffichages(carte().image(), carte().table());
    ui->Image->setImage(&carte().image());
    ui->Image->setAffichage(affichage_.get());
    carte().canvas().onChange = [this] { ui->Image->update(); };
    relier();

    setFixedSize(sizeHint());
    move(242, 78);
}

TForm1::~TForm1() {
    if (session_) carte().canvas().onChange = nullptr;
    // The map loses the focus while Qt takes the window down, after the logic is gone.
    ui->Image->onFocus = nullptr;
    ui->Image->onFleche = nullptr;
    ui->Image->onValider = nullptr;
}

// Every event goes to the session; an error is shown in the standard box and the window
// carries on.
void TForm1::relier() {
    Session& s = *session_;
    ui->Image->onPress = [&s](int x, int y) { executerGarde([&] { s.presse(x, y); }); };
    ui->Image->onRelease = [&s](int x, int y) { executerGarde([&] { s.relache(x, y); }); };
    connect(ui->ListBox21, &ListeWilayas::choisie, this, [this] {
        executerGarde([&] {
            const QList<QListWidgetItem*> choisies = ui->ListBox21->selectedItems();
            session_->choisir(choisies.isEmpty() ? -1 : ui->ListBox21->row(choisies.last()));
        });
    });
    connect(ui->Apprentissage1, &QAction::triggered, this,
            [this] { executerGarde([&] { session_->apprentissage(); }); });
    connect(ui->interrogation1, &QAction::triggered, this,
            [this] { executerGarde([&] { session_->interrogation(); }); });
    connect(ui->Aproposde1, &QAction::triggered, this, [this] { executerGarde([&] { Aproposde1Click(); }); });
    connect(ui->Quitter1, &QAction::triggered, this, [this] { executerGarde([&] { Quitter1Click(); }); });
    connect(ui->Situer1, &QAction::triggered, this, [this] { executerGarde([&] { session_->situer(); }); });
    connect(ui->Numeros1, &QAction::triggered, this, [this] { executerGarde([&] { session_->numeros(); }); });

    // Tab goes from the list to the map and back; the list keeps the focus a window starts with.
    setTabOrder(ui->ListBox21, ui->Image);
    ui->ListBox21->setFocus();
    ui->Image->onFocus = [this](bool focus) { executerGarde([&] { session_->curseurMontre(focus); }); };
    ui->Image->onFleche = [this](Direction d) { executerGarde([&] { session_->curseurDeplace(d); }); };
    ui->Image->onValider = [this] { executerGarde([&] { session_->curseurAppuie(); }); };
}

void TForm1::Aproposde1Click() {
    if (aboutBox_) aboutBox_->exec();
}

void TForm1::Quitter1Click() {
    if (exitNotice_) exitNotice_->exec();
    close();
}

// However the window closes (its close box, a signal closing every window), the program ends:
// a box still open returns and none opens after it.
// Answers that could not be written are tried once more; if they still cannot be, the user
// is asked first (after a signal, nobody is there to answer: stderr says what is lost).
void TForm1::closeEvent(QCloseEvent* event) {
    if (FinSurSignal::recu()) {
        const std::string perte = session_->essaiAvantFermeture();
        if (!perte.empty()) std::fprintf(stderr, "%s\n", perte.c_str());
    } else if (!session_->fermetureAcceptee() && !FinSurSignal::recu()) {
        event->ignore();
        return;
    }
    session_->arreter();
    QMainWindow::closeEvent(event);
}

// Shown again after closing, the window starts a run of its own.
void TForm1::showEvent(QShowEvent* event) {
    if (session_->arretee()) session_->reprendre();
    QMainWindow::showEvent(event);
}

// Everything new is made before anything is replaced: a failure leaves the map in use. The
// session takes the picture in `remplacer`; the view then shows the session's.
void TForm1::remplacerCarte(const std::string& fichier, const TableWilayas& table,
                            const std::function<void(Bitmap)>& remplacer) {
    Bitmap image = chargerCarte(fichier);
    auto affichage = chargerAffichages(image, table, fichier);

    carte().canvas().onChange = nullptr;
    ui->Image->setAffichage(nullptr);
    ui->Image->setImage(nullptr);
    remplacer(std::move(image));
    affichage_ = std::move(affichage);
    ui->Image->setImage(&carte().image());
    ui->Image->setAffichage(affichage_.get());
    carte().canvas().onChange = [this] { ui->Image->update(); };
}

QFont TForm1::policeDesBoites() const {
    QFont police = QApplication::font();
    if (langue().code == "ar") police.setFamilies({QStringLiteral("Noto Sans Arabic"), police.family()});
    return police;
}

// The status bar keeps the form's height: a text whose letters stand taller than it (Arabic)
// is set a size smaller until their ink, centred, fits.
void TForm1::tenirDansLaBarre(QLabel* l) {
    QFont police = QApplication::font();
    l->setFont(police);
    const int place = ui->StatusBar1->maximumHeight() - 5;  // the bar's frame and margins
    for (int px = QFontInfo(police).pixelSize(); px > 8; --px) {
        police.setPixelSize(px);
        if (QFontMetrics(police).tightBoundingRect(l->text()).height() + 1 <= place) break;
    }
    if (police != QApplication::font()) l->setFont(police);
}

bool TForm1::changerEdition(Edition e) {
    // A box of the modes runs inside one of their handlers: the map and the modes stay.
    if (session_->boiteOuverte() || session_->arretee()) {
        cocherEdition();
        return false;
    }
    if (e == edition()) return true;
    const DonneesEdition& d = donneesEdition(e);
    remplacerCarte(fichierCarte(e, langue().code), TableWilayas(d.colonnes),
                   [&](Bitmap image) { session_->changerEdition(e, std::move(image)); });
    cocherEdition();
    montrerCreditCarte();
    return true;
}

void TForm1::montrerCreditCarte() {
    const bool osm = donneesEdition(edition()).osm;
    // The credit in the status bar as a label of its own, so a screen reader reads it too.
    auto* credit = ui->StatusBar1->findChild<QLabel*>(QStringLiteral("CreditCarte"));
    if (osm && !credit) {
        credit = new QLabel(qTexte(T::BarreCreditOsm), ui->StatusBar1);
        credit->setObjectName(QStringLiteral("CreditCarte"));
        ui->StatusBar1->addWidget(credit);
    }
    if (credit) {
        credit->setVisible(osm);
        tenirDansLaBarre(credit);
    }
    if (onCarteOsm) onCarteOsm(osm);
}

void TForm1::afficherNomsArabes(bool oui) {
    if (menuCarte_)
        for (QAction* a : menuCarte_->actions())
            if (a->objectName() == QLatin1String("NomsArabes1") && a->isChecked() != oui) a->setChecked(oui);
    session_->afficherNomsArabes(oui);
}

bool TForm1::utiliserLangue(std::string_view code) {
    if (session_->boiteOuverte() || session_->arretee() || !langueDeCode(code)) {
        cocherLangue();
        return false;
    }
    if (code == langue().code) return true;
    bool fait = false;
    remplacerCarte(fichierCarte(edition(), code), carte().table(),
                   [&](Bitmap image) { fait = session_->changerLangue(code, std::move(image)); });
    cocherLangue();
    return fait;
}

// Chosen in the menu, the language is also kept for the next start.
void TForm1::choisirLangueMenu(const std::string& code) {
    if (!utiliserLangue(code)) return;
    try {
        enregistrerLangue(code);
    } catch (const std::runtime_error& e) {
        afficherErreur(QString::fromStdString(formater(T::ErreurLangueEnregistree, {e.what()})));
    }
}

// ---- the list

// With the Arabic names, each row on two lines, French then Arabic, read by a screen reader
// as both.
void TForm1::remplirListe(const std::vector<LigneListe>& lignes) {
    ListeWilayas* liste = ui->ListBox21;
    bool deuxLignes = false;
    for (const LigneListe& l : lignes) deuxLignes = deuxLignes || !l.autre.empty();
    const bool autreTable = liste->count() != static_cast<int>(lignes.size());
    liste->setDeuxLignes(deuxLignes);
    if (autreTable) {
        liste->clearSelection();
        liste->selectionModel()->clearCurrentIndex();
    }
    for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
        const LigneListe& l = lignes[static_cast<std::size_t>(r)];
        const QString nom = QString::fromStdString(l.nom);
        if (r >= liste->count()) liste->addItem(nom);
        liste->nommerLigne(r, nom, QString::fromStdString(l.autre));
    }
    while (liste->count() > static_cast<int>(lignes.size())) delete liste->takeItem(liste->count() - 1);
    if (autreTable) liste->scrollToTop();
}

void TForm1::ListBox21Select(std::int32_t r) { ui->ListBox21->selectionnerParProgramme(r); }

std::string TForm1::ListBox21Item(std::int32_t r) const {
    if (!ui->ListBox21->item(r)) throw std::out_of_range("Indice de liste hors limites (" + std::to_string(r) + ")");
    return ui->ListBox21->nomDeLigne(r).toStdString();
}

void TForm1::ListBox21ChoixParValidation(bool actif) { ui->ListBox21->setChoixParValidation(actif); }

// ---- what a screen reader gets besides the visible texts

void TForm1::nommer(Lecteur quoi, const std::string& texte) {
    const QString t = QString::fromStdString(texte);
    switch (quoi) {
    case Lecteur::NomCarte: ui->Image->setAccessibleName(t); break;
    case Lecteur::AideCarte:
        aideCarte_ = t;
        if (!enExercice_) ui->Image->setAccessibleDescription(t);
        break;
    case Lecteur::BulleCarte: ui->Image->setBulle(t); break;
    case Lecteur::NomListe: ui->ListBox21->setAccessibleName(t); break;
    case Lecteur::AideListe:
        aideListe_ = t;
        if (!enExercice_) ui->ListBox21->setAccessibleDescription(t);
        break;
    case Lecteur::Exercice:
        enExercice_ = !t.isEmpty();
        ui->Image->setAccessibleDescription(enExercice_ ? t : aideCarte_);
        ui->ListBox21->setAccessibleDescription(enExercice_ ? t : aideListe_);
        break;
    case Lecteur::ValeurBon: ui->Label3->setAccessibleName(t); break;
    case Lecteur::ValeurFaux: ui->Label4->setAccessibleName(t); break;
    }
}

void TForm1::decrireLigne(std::int32_t ligne, const std::string& texte) {
    ui->ListBox21->decrireLigne(ligne, QString::fromStdString(texte));
}

// ---- the map's keyboard cursor: its region as a mask from the map's labelling

void TForm1::montrerCurseur(std::int32_t ligne, bool contourSeul) {
    if (ligne < 0) {
        ui->Image->setCurseur({}, {});
        return;
    }
    const Geographie& g = modes().geographie();
    const Point r = g.references()[static_cast<std::size_t>(ligne)];
    ui->Image->setCurseur(dessinerCurseur(g.lignes(), g.largeur(), g.hauteur(), ligne, contourSeul), {r.x, r.y},
                          contourSeul);
}

}  // namespace zarkane
