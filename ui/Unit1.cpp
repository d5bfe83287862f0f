#include "Unit1.h"

#include "Accessibilite.h"
#include "Erreurs.h"
#include "Legende.h"
#include "ui_Unit1.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QResource>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace zarkane {

TForm1* Form1 = nullptr;

namespace {

Bitmap chargerCarte() {
    // Straight from the resource: one decompressed buffer, no file device copying it again.
    const QResource ressource(QStringLiteral(":/carte/algerie.bmp"));
    if (!ressource.isValid())
        throw std::runtime_error("La carte de l'Algérie est absente des ressources du programme.");
    const QByteArray octets = ressource.uncompressedData();
    return lireBmp(std::span(reinterpret_cast<const std::uint8_t*>(octets.constData()),
                             static_cast<std::size_t>(octets.size())));
}

// A fixed text set in a face much wider than the designed one (DejaVu Sans where Liberation
// is missing: "Wilayas (département)" needs 208 px, the form leaves 188 before Label8) would
// run under the label to its right. Its face is then narrowed (font stretch, in percent) to
// the room the form leaves; the style sheet sets no stretch, so it keeps this one.
void resserrer(QLabel* l) {
    const QWidget* panneau = l->parentWidget();
    int droite = panneau->width();
    for (const QLabel* voisin : panneau->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const bool memesLignes = voisin->y() < l->y() + l->height() && l->y() < voisin->y() + voisin->height();
        if (voisin != l && memesLignes && voisin->x() > l->x()) droite = std::min(droite, voisin->x());
    }
    const int place = droite - l->x();
    for (int etirement = 100 * place / l->width(); l->width() > place && etirement >= 50; --etirement) {
        QFont police = l->font();
        police.setStretch(etirement);
        l->setFont(police);
        l->adjustSize();
    }
}

// The display pictures for high-density screens; a missing one leaves that scale to the 1× picture.
std::unique_ptr<AffichageCarte> chargerAffichages(const Carte& carte) {
    std::vector<Point> references;
    for (int r = 0; r < carte.table().nombre(); ++r) {
        // A row whose point does not convert has no display region; its error shows when the
        // program itself reads that point.
        Point p{-1, -1};
        try {
            p = carte.table().pointReference(r);
        } catch (const std::exception&) {
        }
        references.push_back(p);
    }
    auto a = std::make_unique<AffichageCarte>(carte.image().largeur(), carte.image().hauteur(), std::move(references));
    for (int echelle : {2, 3})
        a->ajouterPlusTard(echelle, [echelle] { return QImage(QStringLiteral(":/carte/algerie-%1x.png").arg(echelle)); });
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
    }
    for (QLabel* l : {ui->Label7, ui->Label5, ui->Label6, ui->Label1, ui->Label2}) resserrer(l);
    nommerPourLecteur();

    // Mode 0 and AncienPoint (140, 200) are the starting values of Modes and Carte; building
    // the table runs the copy of the source columns into the working ones.
    carte_ = std::make_unique<Carte>(chargerCarte(), TableWilayas(source));
    modes_ = std::make_unique<Modes>(*carte_, *this);
    for (const std::string& nom : carte_->table().ListBox21) ui->ListBox21->addItem(QString::fromStdString(nom));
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

    setFixedSize(sizeHint());
    move(242, 78);
}

TForm1::~TForm1() {
    if (carte_) carte_->canvas().onChange = nullptr;
}

QLabel* TForm1::label(Etiquette e) const {
    switch (e) {
    case Etiquette::Label3: return ui->Label3;
    case Etiquette::Label4: return ui->Label4;
    case Etiquette::Label8: return ui->Label8;
    case Etiquette::Label10: return ui->Label10;
    case Etiquette::Label11: return ui->Label11;
    }
    throw std::logic_error("étiquette inconnue");
}

// What a screen reader gets besides the visible texts. Each score value is tied to its
// caption; the map is named but never says which region is red, which would
// give a question's answer away.
void TForm1::nommerPourLecteur() {
    installerAccessibilite();
    ui->Image->setAccessibleName(QStringLiteral("Carte des wilayas"));
    ui->Image->setAccessibleDescription(
        QStringLiteral("Cliquez sur une wilaya pour la colorier en rouge et voir son nom et son code postal"));
    ui->ListBox21->setAccessibleName(QStringLiteral("Liste des wilayas"));
    ui->ListBox21->setAccessibleDescription(QStringLiteral("Choisissez une wilaya par son nom"));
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
    const QList<QListWidgetItem*> lignes = ui->ListBox21->findItems(ui->Label10->text(), Qt::MatchExactly);
    if (code.isEmpty() || lignes.isEmpty())
        ui->ListBox21->decrireLigne(-1, {});
    else
        ui->ListBox21->decrireLigne(ui->ListBox21->row(lignes.first()), QStringLiteral("Code postal ") + code);
}

// Labels size themselves to their text and keep their left edge.
void TForm1::setCaption(Etiquette e, const std::string& texte) {
    QLabel* l = label(e);
    l->setText(QString::fromStdString(texte));
    l->adjustSize();
    if (e == Etiquette::Label3 || e == Etiquette::Label4) nommerScore(l);
    if (e == Etiquette::Label11) decrireLigneAffichee();
}

std::int32_t TForm1::ListBox21Count() const { return ui->ListBox21->count(); }

std::string TForm1::ListBox21Item(std::int32_t r) const {
    const QListWidgetItem* i = ui->ListBox21->item(r);
    if (!i) throw std::out_of_range("Indice de liste hors limites (" + std::to_string(r) + ")");
    return i->text().toStdString();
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
                                       ui->Label10->text().trimmed() + QStringLiteral(", code postal ") +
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

}  // namespace zarkane
