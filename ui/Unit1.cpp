#include "Unit1.h"

#include "Accessibilite.h"
#include "CurseurCarte.h"
#include "Erreurs.h"
#include "Legende.h"
#include "TextesCarte.h"
#include "quiz/Resserrement.h"
#include "quiz/Textes.h"
#include "ui_Unit1.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResource>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>

namespace zarkane {

TForm1* Form1 = nullptr;

namespace {

const QString kNomCarte = QStringLiteral("Carte des wilayas");
const QString kDescriptionCarte =
    QStringLiteral("Cliquez sur une wilaya pour la colorier en rouge et voir son nom et son code postal");
const QString kDescriptionListe = QStringLiteral("Choisissez une wilaya par son nom");
// Room kept between an exercise's texts and the label to their right, in logical pixels.
constexpr int kEcartExercice = 8;

Bitmap chargerCarte(std::string_view fichier = "algerie.bmp") {
    // Straight from the resource: one decompressed buffer, no file device copying it again.
    const QResource ressource(QStringLiteral(":/carte/") +
                              QString::fromUtf8(fichier.data(), static_cast<qsizetype>(fichier.size())));
    if (!ressource.isValid())
        throw std::runtime_error("La carte de l'Algérie est absente des ressources du programme.");
    const QByteArray octets = ressource.uncompressedData();
    return lireBmp(
        std::span(reinterpret_cast<const std::uint8_t*>(octets.constData()), static_cast<std::size_t>(octets.size())));
}

// A fixed text set in a face much wider than the designed one (DejaVu Sans where Liberation
// is missing: "Wilayas (département)" needs 208 px, the form leaves 188 before Label8) would
// run under the label to its right. Its face is then narrowed (font stretch, in percent, as
// etirementMesure decides) to the room the form leaves, less `ecart` pixels; the style sheet
// sets no stretch, so it keeps this one.
void resserrer(QLabel* l, int ecart = 0) {
    const QWidget* panneau = l->parentWidget();
    int droite = panneau->width();
    for (const QLabel* voisin : panneau->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const bool memesLignes = voisin->y() < l->y() + l->height() && l->y() < voisin->y() + voisin->height();
        if (voisin != l && memesLignes && voisin->x() > l->x()) droite = std::min(droite, voisin->x());
    }
    if (l->width() <= droite - ecart - l->x()) return;
    const QFont origine = l->font();
    const auto etirer = [&](int etirement) {
        QFont police = origine;
        if (etirement != 100) police.setStretch(etirement);
        l->setFont(police);
        l->adjustSize();
        return l->width();
    };
    etirer(etirementMesure(droite - ecart - l->x(), etirer));
}

// The display pictures for high-density screens; a missing one leaves that scale to the 1× picture.
std::unique_ptr<AffichageCarte> chargerAffichages(const Carte& carte, std::string_view fichier = "algerie.bmp") {
    auto a = std::make_unique<AffichageCarte>(carte.image().largeur(), carte.image().hauteur(),
                                              carte.table().pointsReference());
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
    ui->Image->setBulle(QStringLiteral("Clicker sur le wilayas"));
    // The labels with fixed texts size to them like the others, at the form's positions: the
    // form's sizes fit the designed fonts only, and a fallback face is often wider.
    for (QLabel* l : ui->Panel2->findChildren<QLabel*>()) {
        l->ensurePolished();  // the font comes from the style sheet
        l->adjustSize();
        policesOrigine_.insert(l, l->font());
    }
    for (QLabel* l : {ui->Label7, ui->Label5, ui->Label6, ui->Label1, ui->Label2}) resserrer(l);
    nommerPourLecteur();

    // Mode 0 and AncienPoint (140, 200) are the starting values of Modes and Carte; building
    // the table runs the copy of the source columns into the working ones.
    carte_ = std::make_unique<Carte>(chargerCarte(), TableWilayas(source));
    modes_ = std::make_unique<Modes>(*carte_, *this);
    remplirListe();
    modes_->demarrer();

    affichage_ = chargerAffichages(*carte_);
    ui->Image->setImage(&carte_->image());
    ui->Image->setAffichage(affichage_.get());
    carte_->canvas().onChange = [this] { ui->Image->update(); };
    ui->Image->onPress = [this](int x, int y) { executerGarde([&] { modes_->FormMouseDown(x, y); }); };
    ui->Image->onRelease = [this](int x, int y) { executerGarde([&] { modes_->FormMouseUp(x, y); }); };
    connect(ui->ListBox21, &ListeWilayas::choisie, this, [this] { executerGarde([&] { modes_->ListBox21Click(); }); });
    connect(ui->Apprentissage1, &QAction::triggered, this,
            [this] { executerGarde([&] { modes_->Apprentissage1Click(); }); });
    connect(ui->interrogation1, &QAction::triggered, this,
            [this] { executerGarde([&] { modes_->interrogation1Click(); }); });
    connect(ui->Aproposde1, &QAction::triggered, this, [this] { executerGarde([&] { Aproposde1Click(); }); });
    connect(ui->Quitter1, &QAction::triggered, this, [this] { executerGarde([&] { Quitter1Click(); }); });
    installerExercices();

    setFixedSize(sizeHint());
    move(242, 78);
}

TForm1::~TForm1() {
    if (carte_) carte_->canvas().onChange = nullptr;
    // The map loses the focus while Qt takes the window down, after the logic is gone.
    ui->Image->onFocus = nullptr;
    ui->Image->onFleche = nullptr;
    ui->Image->onValider = nullptr;
}

QLabel* TForm1::label(Etiquette e) const {
    switch (e) {
    case Etiquette::Label3: return ui->Label3;
    case Etiquette::Label4: return ui->Label4;
    case Etiquette::Label8: return ui->Label8;
    case Etiquette::Label10: return ui->Label10;
    case Etiquette::Label11: return ui->Label11;
    case Etiquette::Label1: return ui->Label1;
    case Etiquette::Label2: return ui->Label2;
    }
    throw std::logic_error("étiquette inconnue");
}

// What a screen reader gets besides the visible texts. Each score value is tied to its
// caption; the map is named but never says which region is red, which would
// give a question's answer away.
void TForm1::nommerPourLecteur() {
    installerAccessibilite();
    ui->Image->setAccessibleName(kNomCarte);
    ui->Image->setAccessibleDescription(kDescriptionCarte);
    ui->ListBox21->setAccessibleName(QStringLiteral("Liste des wilayas"));
    ui->ListBox21->setAccessibleDescription(kDescriptionListe);
    ui->Label5->setBuddy(ui->Label3);
    ui->Label6->setBuddy(ui->Label4);
    nommerScore(ui->Label3);
    nommerScore(ui->Label4);
}

// A score value reads with its caption: "Bon : 3".
void TForm1::nommerScore(QLabel* valeur) {
    const QLabel* legende = valeur == ui->Label3 ? ui->Label5 : ui->Label6;
    valeur->setAccessibleName(legende->text() + QStringLiteral(" : ") + valeur->text());
}

// In learning mode the chosen row carries the postal code shown in the panel, so the reader
// hears the name and the code together. While a question waits the code is blank, and no
// row says anything.
void TForm1::decrireLigneAffichee() {
    const QString code = ui->Label11->text().trimmed();
    const int ligne = ligneDuNomAffiche();
    if (code.isEmpty() || ligne < 0)
        ui->ListBox21->decrireLigne(-1, {});
    else
        ui->ListBox21->decrireLigne(ligne, QStringLiteral("Code postal ") + code);
}

// The first row named as Label10 reads (its French name).
int TForm1::ligneDuNomAffiche() const {
    const QString nom = QString::fromStdString(nomAffiche_);
    for (int r = 0; r < ui->ListBox21->count(); ++r)
        if (ui->ListBox21->nomDeLigne(r) == nom) return r;
    return -1;
}

// Labels size themselves to their text and keep their left edge.
void TForm1::setCaption(Etiquette e, const std::string& texte) {
    QLabel* l = label(e);
    if (e == Etiquette::Label10) {
        nomAffiche_ = texte;
        ecrireNomPanneau();
    } else {
        l->setText(QString::fromStdString(texte));
    }
    ajusterEtiquette(e, l);
    if (e == Etiquette::Label3 || e == Etiquette::Label4) nommerScore(l);
    if (e == Etiquette::Label11) decrireLigneAffichee();
}

std::int32_t TForm1::ListBox21Count() const { return ui->ListBox21->count(); }

std::string TForm1::ListBox21Item(std::int32_t r) const {
    const QListWidgetItem* i = ui->ListBox21->item(r);
    if (!i) throw std::out_of_range("Indice de liste hors limites (" + std::to_string(r) + ")");
    return ui->ListBox21->nomDeLigne(r).toStdString();
}

bool TForm1::ListBox21Selected(std::int32_t r) const {
    const QListWidgetItem* i = ui->ListBox21->item(r);
    return i && i->isSelected();
}

void TForm1::ListBox21Select(std::int32_t r) { ui->ListBox21->selectionnerParProgramme(r); }

std::int32_t TForm1::MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) {
    QMessageBox boite(this);
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setText(QString::fromStdString(texte));
    const std::uint32_t icone = flags & 0xF0;
    boite.setIcon(icone == MB_ICONQUESTION      ? QMessageBox::Question
                  : icone == MB_ICONINFORMATION ? QMessageBox::Information
                                                : QMessageBox::NoIcon);
    const bool ouiNon = (flags & 0x0F) == MB_YESNO;
    boite.setStandardButtons(ouiNon ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    boite.setDefaultButton(ouiNon ? QMessageBox::Yes : QMessageBox::Ok);
    donnerIconesBoutons(boite);
    // The continue prompt follows a verdict: the reader hears it with the asked wilaya, which
    // the panel shows, without the box's own text changing.
    if (ouiNon)
        boite.setAccessibleDescription(ui->Label8->text().trimmed() + QStringLiteral(". Wilaya demandée : ") +
                                       nomAfficheEntier().trimmed() + QStringLiteral(", code postal ") +
                                       ui->Label11->text().trimmed() + QStringLiteral("."));
    elargirPourLegende(boite);
    switch (boite.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Ok: return IDOK;
    default: return IDCANCEL;  // closed without a button
    }
}

// Where the style puts icons on buttons (xcb), each box's fresh icons, once painted, add pixmap
// cache entries (up to its 10 MB) and about 240 bytes that nothing frees: the window's own
// copies instead, the same pictures.
void TForm1::donnerIconesBoutons(QMessageBox& boite) {
    for (QAbstractButton* b : boite.buttons()) {
        if (b->icon().isNull()) continue;  // the style draws none
        QStyle::StandardPixmap image;
        switch (boite.standardButton(b)) {
        case QMessageBox::Ok: image = QStyle::SP_DialogOkButton; break;
        case QMessageBox::Yes: image = QStyle::SP_DialogYesButton; break;
        case QMessageBox::No: image = QStyle::SP_DialogNoButton; break;
        default: continue;
        }
        auto i = iconesBoutons_.find(image);
        if (i == iconesBoutons_.end()) i = iconesBoutons_.insert(image, style()->standardIcon(image, nullptr, &boite));
        b->setIcon(*i);
    }
}

void TForm1::Aproposde1Click() {
    if (aboutBox_) aboutBox_->exec();
}

void TForm1::Quitter1Click() {
    if (exitNotice_) exitNotice_->exec();
    close();
}

// The list of the current table; with the Arabic names, each row on two lines, French then
// Arabic, and read by a screen reader as both.
void TForm1::remplirListe() {
    ListeWilayas* liste = ui->ListBox21;
    liste->setDeuxLignes(nomsArabes_);
    const std::vector<std::string>& noms = carte_->table().ListBox21;
    for (int r = 0; r < static_cast<int>(noms.size()); ++r) {
        const QString francais = QString::fromStdString(noms[static_cast<std::size_t>(r)]);
        const QString arabe = nomsArabes_ ? nomArabe(r) : QString();
        if (r >= liste->count()) liste->addItem(francais);
        liste->nommerLigne(r, francais, arabe);
    }
    while (liste->count() > static_cast<int>(noms.size())) delete liste->takeItem(liste->count() - 1);
}

QString TForm1::nomArabe(int ligne) const {
    const auto& arabes = donneesEdition(edition_).nomsArabes;
    // A table given to the constructor may not be the edition's own.
    if (ligne < 0 || ligne >= static_cast<int>(arabes.size()) || ligne >= carte_->table().nombre() ||
        carte_->table().nombre() != donneesEdition(edition_).nombre)
        return {};
    return QString::fromStdString(arabes[static_cast<std::size_t>(ligne)]);
}

// What Label10 says, as plain text: the French name, then the Arabic one when shown.
QString TForm1::nomAfficheEntier() const {
    const QString francais = QString::fromStdString(nomAffiche_);
    const QString arabe = nomsArabes_ ? nomArabe(ligneDuNomAffiche()) : QString();
    return arabe.isEmpty() ? francais : francais + QStringLiteral("  ") + arabe;
}

// Label10: the French name as the modes wrote it; with the Arabic names, the Arabic one after
// it in a face that has Arabic, smaller if the two would run under the postal code.
void TForm1::ecrireNomPanneau() {
    QLabel* l = ui->Label10;
    const QString francais = QString::fromStdString(nomAffiche_);
    const QString arabe = nomsArabes_ ? nomArabe(ligneDuNomAffiche()) : QString();
    if (arabe.isEmpty()) {
        l->setTextFormat(Qt::AutoText);
        l->setText(francais);
        return;
    }
    l->setTextFormat(Qt::RichText);
    const int place = ui->Label11->x() - l->x() - 8;
    // Arabic faces stand taller than Latin ones at one size: the Arabic run is set no taller
    // than the room Panel3 leaves under Label10's top, so the panel holds both.
    const int hauteur = std::max(QFontMetrics(l->font()).height(), l->parentWidget()->height() - l->y() - 1);
    int taille = l->font().pixelSize() > 0 ? l->font().pixelSize() : 19;
    for (; taille > 9; --taille) {
        QFont arabe(QStringLiteral("Noto Sans Arabic"));
        arabe.setPixelSize(taille);
        if (QFontMetrics(arabe).height() <= hauteur) break;
    }
    for (; taille >= 9; --taille) {
        l->setText(francais.toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;<span style=\"font-family: '%1'; "
                                                             "font-size: %2px;\">%3</span>")
                                                  .arg(QStringLiteral("Noto Sans Arabic"))
                                                  .arg(taille)
                                                  .arg(arabe.toHtmlEscaped()));
        if (l->sizeHint().width() <= place) break;
    }
}

void TForm1::ajouterMenuExercices() {
    if (ui->Mode1->actions().contains(ui->Situer1)) return;
    ui->Mode1->addSeparator();
    ui->Mode1->addAction(ui->Situer1);
    ui->Mode1->addAction(ui->Numeros1);
}

void TForm1::ajouterMenuCarte() {
    if (menuCarte_) return;
    menuCarte_ = new QMenu(QString::fromUtf8(kTexteMenuCarte), ui->MainMenu1);
    menuCarte_->setObjectName(QStringLiteral("Carte1"));
    ui->MainMenu1->insertMenu(ui->Aide1->menuAction(), menuCarte_);
    auto* groupe = new QActionGroup(menuCarte_);
    groupe->setExclusive(true);
    for (Edition e : kEditions) {
        const DonneesEdition& d = donneesEdition(e);
        QAction* a = menuCarte_->addAction(QString::fromUtf8(d.titre.data(), static_cast<qsizetype>(d.titre.size())));
        a->setObjectName(QStringLiteral("Wilayas%1").arg(d.nombre));
        a->setCheckable(true);
        a->setChecked(e == edition_);
        groupe->addAction(a);
        connect(a, &QAction::triggered, this, [this, e] { executerGarde([&] { changerEdition(e); }); });
    }
    menuCarte_->addSeparator();
    QAction* arabe = menuCarte_->addAction(QString::fromUtf8(kTexteNomsArabes));
    arabe->setObjectName(QStringLiteral("NomsArabes1"));
    arabe->setCheckable(true);
    arabe->setChecked(nomsArabes_);
    connect(arabe, &QAction::toggled, this, [this](bool oui) { executerGarde([&] { afficherNomsArabes(oui); }); });
}

bool TForm1::changerEdition(Edition e) {
    auto cocher = [this] {
        if (!menuCarte_) return;
        for (QAction* a : menuCarte_->actions())
            if (a->objectName() == QStringLiteral("Wilayas%1").arg(donneesEdition(edition_).nombre))
                a->setChecked(true);
    };
    // A box of the modes runs inside one of their handlers: the map and the modes stay.
    if (modes_->boiteOuverte()) {
        cocher();
        return false;
    }
    if (e == edition_) return true;
    const DonneesEdition& d = donneesEdition(e);
    // Everything new is made before anything is replaced: a failure leaves the edition in use.
    auto carte = std::make_unique<Carte>(chargerCarte(d.carte), TableWilayas(d.colonnes));
    auto affichage = chargerAffichages(*carte, d.carte);

    carte_->canvas().onChange = nullptr;
    ui->Image->setAffichage(nullptr);
    ui->Image->setImage(nullptr);
    // A running exercise ends first; the series numbers go on in the new edition.
    modes_->Apprentissage1Click();
    const std::int32_t prochaineSerie = modes_->prochaineSerie();
    modes_.reset();
    carte_ = std::move(carte);
    affichage_ = std::move(affichage);
    modes_ = std::make_unique<Modes>(*carte_, *this);
    modes_->continuerSeries(prochaineSerie);
    edition_ = e;
    cocher();

    ui->ListBox21->clearSelection();
    ui->ListBox21->selectionModel()->clearCurrentIndex();
    remplirListe();
    ui->ListBox21->scrollToTop();
    ui->Image->setImage(&carte_->image());
    ui->Image->setAffichage(affichage_.get());
    carte_->canvas().onChange = [this] { ui->Image->update(); };

    modes_->Apprentissage1Click();
    if (ui->Image->hasFocus()) modes_->curseurMontre(true);
    setCaption(Etiquette::Label10, {});
    setCaption(Etiquette::Label11, {});
    // The credit in the status bar as a label of its own, so a screen reader reads it too.
    auto* credit = ui->StatusBar1->findChild<QLabel*>(QStringLiteral("CreditCarte"));
    if (d.osm && !credit) {
        credit = new QLabel(QString::fromUtf8(kTexteBarreCreditOsm), ui->StatusBar1);
        credit->setObjectName(QStringLiteral("CreditCarte"));
        ui->StatusBar1->addWidget(credit);
    }
    if (credit) credit->setVisible(d.osm);
    if (onCarteOsm) onCarteOsm(d.osm);
    return true;
}

void TForm1::afficherNomsArabes(bool oui) {
    if (menuCarte_)
        for (QAction* a : menuCarte_->actions())
            if (a->objectName() == QLatin1String("NomsArabes1") && a->isChecked() != oui) a->setChecked(oui);
    if (oui == nomsArabes_) return;
    nomsArabes_ = oui;
    remplirListe();
    ecrireNomPanneau();
    ui->Label10->adjustSize();
    decrireLigneAffichee();
}

// ---- The exercises and the map's keyboard

void TForm1::installerExercices() {
    ui->Situer1->setText(QString::fromUtf8(kTexteSituer.data(), static_cast<qsizetype>(kTexteSituer.size())));
    ui->Numeros1->setText(QString::fromUtf8(kTexteNumeros.data(), static_cast<qsizetype>(kTexteNumeros.size())));
    connect(ui->Situer1, &QAction::triggered, this, [this] { executerGarde([&] { modes_->Situer1Click(); }); });
    connect(ui->Numeros1, &QAction::triggered, this, [this] { executerGarde([&] { modes_->Numeros1Click(); }); });

    // Tab goes from the list to the map and back; the list keeps the focus a window starts with.
    setTabOrder(ui->ListBox21, ui->Image);
    ui->ListBox21->setFocus();
    ui->Image->onFocus = [this](bool focus) { executerGarde([&] { modes_->curseurMontre(focus); }); };
    ui->Image->onFleche = [this](Direction d) { executerGarde([&] { modes_->curseurDeplace(d); }); };
    ui->Image->onValider = [this] { executerGarde([&] { modes_->curseurAppuie(); }); };
}

// A label sizes itself to its text from the font the form gives it; a text wider than the
// room the form leaves it is set in a narrower face (only the exercises write such texts).
void TForm1::ajusterEtiquette(Etiquette e, QLabel* l) {
    if (e == Etiquette::Label3 || e == Etiquette::Label4) {
        l->adjustSize();
        return;
    }
    if (const auto origine = policesOrigine_.constFind(l);
        origine != policesOrigine_.constEnd() && l->font() != *origine)
        l->setFont(*origine);
    l->adjustSize();
    // An exercise's place in the round ends in a number, and the question to its right starts
    // with a capital: side by side in italics they would read as one word.
    const int ecart = modes_ && modes_->enExercice() ? kEcartExercice : 0;
    if (l->width() > 0) resserrer(l, ecart);  // an empty label has nothing to narrow
}

std::int32_t TForm1::BoiteChoix(const std::string& texte, const std::string& titre,
                                const std::vector<std::string>& boutons) {
    QMessageBox boite(this);
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setText(QString::fromStdString(texte));
    boite.setIcon(QMessageBox::Information);
    QList<QAbstractButton*> liste;
    for (const std::string& b : boutons) liste << boite.addButton(QString::fromStdString(b), QMessageBox::ActionRole);
    if (!liste.isEmpty()) {
        boite.setDefaultButton(static_cast<QPushButton*>(liste.first()));
        boite.setEscapeButton(liste.last());  // Escape and the close box: the last choice, "Terminer"
    }
    // The end box opens on the round's last answer: the reader hears its verdict with the box,
    // as the quiz's prompt, since the box takes the focus before the map could say it.
    boite.setAccessibleDescription(descriptionExercice_);
    elargirPourLegende(boite);
    boite.exec();
    return static_cast<std::int32_t>(liste.indexOf(boite.clickedButton()));
}

std::optional<std::int32_t> TForm1::DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                                   std::int32_t max, std::int32_t valeur) {
    QInputDialog boite(this);
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setLabelText(QString::fromStdString(texte));
    boite.setInputMode(QInputDialog::IntInput);
    boite.setIntRange(min, max);
    boite.setIntValue(valeur);
    if (boite.exec() != QDialog::Accepted) return std::nullopt;
    return boite.intValue();
}

void TForm1::ListBox21ChoixParValidation(bool actif) { ui->ListBox21->setChoixParValidation(actif); }

// The question and the last verdict, on both places the keyboard can be; empty: the map's and
// the list's own descriptions again.
void TForm1::decrireExercice(const std::string& texte) {
    descriptionExercice_ = QString::fromStdString(texte);
    if (texte.empty()) {
        ui->Image->setAccessibleDescription(kDescriptionCarte);
        ui->ListBox21->setAccessibleDescription(kDescriptionListe);
        return;
    }
    const QString t = QString::fromStdString(texte);
    ui->Image->setAccessibleDescription(t);
    ui->ListBox21->setAccessibleDescription(t);
}

// The cursor's region as a mask from the map's labelling; the map's accessible name says what
// the logic lets it say of the cursor.
void TForm1::montrerCurseur(std::int32_t ligne, const std::string& texteLecteur) {
    if (ligne < 0) {
        ui->Image->setCurseur(QImage(), {});
        ui->Image->setAccessibleName(kNomCarte);
        return;
    }
    const Geographie& g = modes_->geographie();
    QImage masque(g.largeur(), g.hauteur(), QImage::Format_Alpha8);
    masque.fill(0);
    for (int y = 0; y < g.hauteur(); ++y) {
        uchar* rang = masque.scanLine(y);
        for (int x = 0; x < g.largeur(); ++x)
            if (g.ligne({x, y}) == ligne) rang[x] = 255;
    }
    const Point r = g.references()[static_cast<std::size_t>(ligne)];
    ui->Image->setCurseur(masque, {r.x, r.y});
    ui->Image->setAccessibleName(kNomCarte + QStringLiteral(" : ") + QString::fromStdString(texteLecteur));
}

}  // namespace zarkane
