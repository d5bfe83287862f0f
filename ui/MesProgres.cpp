/*
 * Shows a pupil's progress as a map filled by band, with a legend, counts, confusions and a list
 * of one text per wilaya. The session holds the data: the dialog asks it for a complete view of
 * the chosen exercise and refills its widgets from that view after a change of pupil, exercise or
 * record. The map's regions and the list share the same row numbers, which is how a press on the
 * map selects a list entry. Questions and messages go through callbacks that the owner sets, and
 * an action whose question callback is unset does nothing.
 */
#include "MesProgres.h"
#include "RemiseEleve.h"

#include "AffichageCarte.h"
#include "TexteQt.h"

#include "progres/Bandes.h"
#include "quiz/Geographie.h"
#include "quiz/Reglages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace zarkane {

namespace {

// The core's band colours (progres/Bandes.h), opaque.
QRgb pixelBande(Bande b, int x, int y, int pas) { return 0xFF000000u | rgbPixelBande(b, x, y, pas); }

}  // namespace

// The band's plain colour with the alpha byte forced to 255, for uses that need one colour and no
// pattern.
QColor couleurBande(Bande b) { return QColor::fromRgb(0xFF000000u | rgbBande(b)); }

// Clipping to the image keeps setPixel in range, and a zone wholly outside paints nothing. The
// pattern is computed from the image's coordinates, not the zone's, so neighbouring zones of one
// band join without a seam.
void peindreBande(QImage& image, const QRect& zone, Bande b, int pas) {
    const QRect z = zone.intersected(image.rect());
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x) image.setPixel(x, y, pixelBande(b, x, y, pas));
}

// ---- the map

CarteProgres::CarteProgres(const Geographie& geographie, const Bitmap& carte, AffichageCarte* affichage,
                           QWidget* parent)
    : QWidget(parent), geographie_(geographie), carte_(carte), affichage_(affichage) {
    setObjectName(QStringLiteral("CarteProgres"));
    setAccessibleName(qTexte(T::MenuMesProgres));
    setAccessibleDescription(qTexte(T::ProgresAideCarte));
    // One logical pixel per map pixel. mousePressEvent depends on this size: it looks up the
    // pressed position in the geography without scaling it.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

QSize CarteProgres::sizeHint() const { return {geographie_.largeur(), geographie_.hauteur()}; }

// The index is the region's row. A vector shorter than the number of regions is accepted: rendu
// treats the missing ones as not asked.
void CarteProgres::setBandes(std::vector<Bande> bandes) {
    bandes_ = std::move(bandes);
    update();
}

// At the scale of the display picture that suits `ratio`, its outlines and sea kept, each
// region filled: at 1× from the map's labelling, above from the display picture's regions.
QImage CarteProgres::rendu(double ratio) const {
    // Without display pictures the plain map at scale 1 is used, whatever the ratio.
    const int echelle = affichage_ ? affichage_->echellePour(ratio) : 1;
    // Guards the index: with 48 bands, row 47 reads the last one and row 48 gives PasDemandee.
    const auto bande = [&](std::int32_t r) {
        return r >= 0 && static_cast<std::size_t>(r) < bandes_.size() ? bandes_[static_cast<std::size_t>(r)]
                                                                      : Bande::PasDemandee;
    };
    QImage image;
    if (echelle == 1) {
        // The first QImage only wraps the map's own bytes. The conversion to another format makes
        // a separate picture, so the painting below does not alter the map.
        image = QImage(carte_.donnees(), carte_.largeur(), carte_.hauteur(),
                       static_cast<qsizetype>(carte_.octetsParLigne()), QImage::Format_RGB888)
                    .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Pixels with a negative row belong to no region and keep the map's colour.
                const std::int32_t r = geographie_.ligne({x, y});
                if (r >= 0) image.setPixel(x, y, pixelBande(bande(r), x, y, 1));
            }
        return image;
    }
    // Works on its own picture: setPixel detaches it from the display picture, which stays as it
    // was.
    image = affichage_->vue(carte_, echelle).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    const int largeur = image.width();
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(geographie_.references().size()); ++r)
        for (const auto& segment : affichage_->region(echelle, r)) {
            for (std::int32_t i = 0; i < segment.longueur; ++i) {
                // A segment is a run of pixels numbered row by row from the top left. In a picture
                // 840 wide, pixel 1685 is x = 5, y = 2, since 2 × 840 = 1680. Working out both for
                // each pixel keeps a run that passes the end of a row correct.
                const int px = (segment.debut + i) % largeur, py = (segment.debut + i) / largeur;
                // The scale is passed as the pattern's step, where the 1× branch passes 1, so the
                // pattern is sized for the larger picture.
                image.setPixel(px, py, pixelBande(bande(r), px, py, echelle));
            }
        }
    // Makes the picture's logical size its pixel size divided by the scale, which is the map's
    // size again.
    image.setDevicePixelRatio(echelle);
    return image;
}

// Rendered afresh at each paint, so new bands or a move to a screen of another ratio need nothing
// more than a repaint. The target is the map's size in logical pixels, whatever the picture's
// scale.
void CarteProgres::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QImage image = rendu(devicePixelRatioF());
    p.drawImage(QRectF(0, 0, geographie_.largeur(), geographie_.hauteur()), image);
}

void CarteProgres::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const std::int32_t r = geographie_.ligne({static_cast<int>(pos.x()), static_cast<int>(pos.y())});
    // A press outside the regions gives a negative row and is ignored.
    if (r >= 0 && onLigne) onLigne(r);
}

// ---- the dialog

namespace {

// A legend sample painted by the same code as the map's regions, so both show the same colours and
// pattern.
QLabel* echantillon(Bande b, QWidget* parent) {
    constexpr int cote = kCoteEchantillon;
    const int echelle = 2;  // drawn at 2× for high-density screens
    QImage image(cote * echelle, cote * echelle, QImage::Format_RGB32);
    peindreBande(image, image.rect(), b, echelle);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, echelle));
    // The pen is 2 pixels wide and centred on the rectangle's edge. Moving the edge in by 1 makes
    // the stroke cover pixels 0 and 1 on the left and the last two on the right, so none of the
    // frame is cut off.
    p.drawRect(image.rect().adjusted(1, 1, -1, -1));
    // The painter must be finished before the image is turned into a pixmap.
    p.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    // Twice the pixels at ratio 2: the sample takes kCoteEchantillon logical pixels a side.
    pixmap.setDevicePixelRatio(echelle);
    auto* l = new QLabel(parent);
    l->setPixmap(pixmap);
    return l;
}

}  // namespace

MesProgres::MesProgres(Session& session, AffichageCarte* affichage, Exercice exercice, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("MesProgres"));
    setWindowTitle(qTexte(T::MenuMesProgres));

    auto* haut = new QHBoxLayout;
    auto* etiquetteEleve = new QLabel(qTexte(T::ProgresEleve), this);
    eleves_ = new QComboBox(this);
    eleves_->setObjectName(QStringLiteral("ChoixEleve"));
    etiquetteEleve->setBuddy(eleves_);
    auto* nouvel = new QPushButton(qTexte(T::ProgresNouvelEleve), this);
    nouvel->setObjectName(QStringLiteral("NouvelEleve"));
    retirer_ = new QPushButton(qTexte(T::ProgresRetirerEleve), this);
    retirer_->setObjectName(QStringLiteral("RetirerEleve"));
    auto* etiquetteExercice = new QLabel(qTexte(T::ProgresExercice), this);
    exercices_ = new QComboBox(this);
    exercices_->setObjectName(QStringLiteral("ChoixExercice"));
    // The order is a contract with exercice(): index 0 is Situer, index 1 Numeros.
    exercices_->addItem(qTexte(T::Situer));
    exercices_->addItem(qTexte(T::Numeros));
    exercices_->setCurrentIndex(exercice == Exercice::Situer ? 0 : 1);
    etiquetteExercice->setBuddy(exercices_);
    for (QWidget* w : std::initializer_list<QWidget*>{etiquetteEleve, eleves_, nouvel, retirer_}) haut->addWidget(w);
    haut->addSpacing(16);
    haut->addWidget(etiquetteExercice);
    haut->addWidget(exercices_);
    haut->addStretch();

    carte_ = new CarteProgres(session.modes().geographie(), session.carte().image(), affichage, this);

    // Beside the map: the legend, the counts, the confusions, the list.
    auto* cote = new QVBoxLayout;
    // The label holds markup, so the translated text is escaped; a "<" or "&" in it would
    // otherwise be read as HTML.
    auto* titreLegende = new QLabel(QStringLiteral("<b>%1</b>").arg(qTexte(T::ProgresLegende).toHtmlEscaped()), this);
    cote->addWidget(titreLegende);
    auto* legende = new QGridLayout;
    int rang = 0;
    for (auto [b, id] :
         {std::pair{Bande::Connue, T::ProgresBandeConnue}, std::pair{Bande::EnCours, T::ProgresBandeEnCours},
          std::pair{Bande::AReviser, T::ProgresBandeAReviser},
          std::pair{Bande::PasDemandee, T::ProgresBandePasDemandee}}) {
        legende->addWidget(echantillon(b, this), rang, 0);
        auto* l = new QLabel(qTexte(id), this);
        l->setObjectName(QStringLiteral("Legende%1").arg(rang));
        // rang moves on only here, once both cells of the row are placed, so the sample and its
        // text share a row.
        legende->addWidget(l, rang++, 1);
    }
    legende->setColumnStretch(1, 1);
    cote->addLayout(legende);
    cote->addSpacing(8);
    reponses_ = new QLabel(this);
    reponses_->setObjectName(QStringLiteral("Reponses"));
    comptes_ = new QLabel(this);
    comptes_->setObjectName(QStringLiteral("Comptes"));
    comptes_->setWordWrap(true);
    record_ = new QLabel(this);
    record_->setObjectName(QStringLiteral("Record"));
    for (QLabel* l : {reponses_, comptes_, record_}) cote->addWidget(l);
    cote->addSpacing(8);
    cote->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(qTexte(T::ProgresConfusions).toHtmlEscaped()), this));
    confusions_ = new QLabel(this);
    confusions_->setObjectName(QStringLiteral("Confusions"));
    cote->addWidget(confusions_);
    cote->addSpacing(8);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListeProgres"));
    liste_->setAccessibleName(qTexte(T::ProgresListe));
    liste_->setMinimumWidth(320);
    // A row's figures wrap rather than run out of sight (a right-to-left row would lose its start).
    liste_->setWordWrap(true);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cote->addWidget(liste_, 1);

    rienGarde_ = new QLabel(qTexte(T::ProgresRienGarde), this);
    rienGarde_->setObjectName(QStringLiteral("RienGarde"));
    rienGarde_->setWordWrap(true);

    auto* milieu = new QHBoxLayout;
    auto* colonneCarte = new QVBoxLayout;
    colonneCarte->addWidget(carte_);
    fiche_ = new QLabel(this);
    fiche_->setObjectName(QStringLiteral("FicheWilaya"));
    fiche_->setWordWrap(true);
    fiche_->setMaximumWidth(carte_->width());
    // Two lines are reserved even when the label is empty, so choosing a first wilaya with a short
    // text does not shift the layout.
    fiche_->setMinimumHeight(fiche_->fontMetrics().lineSpacing() * 2);
    colonneCarte->addWidget(fiche_);
    colonneCarte->addStretch();
    milieu->addLayout(colonneCarte);
    milieu->addLayout(cote, 1);

    auto* boutons = new QDialogButtonBox(this);
    // The box's accepted and rejected signals are not connected. Roles only place the buttons;
    // what each one does is in its own clicked handler below.
    reviser_ = boutons->addButton(qTexte(T::ProgresReviser), QDialogButtonBox::AcceptRole);
    reviser_->setObjectName(QStringLiteral("Reviser"));
    effacer_ = boutons->addButton(qTexte(T::ProgresEffacer), QDialogButtonBox::ActionRole);
    effacer_->setObjectName(QStringLiteral("Effacer"));
    QPushButton* remettre = boutons->addButton(qTexte(T::ProgresRemettre), QDialogButtonBox::ActionRole);
    remettre->setObjectName(QStringLiteral("Remettre"));
    QPushButton* code = boutons->addButton(qTexte(T::ProgresRemettreCode), QDialogButtonBox::ActionRole);
    code->setObjectName(QStringLiteral("RemettreCode"));
    QPushButton* fermer = boutons->addButton(qTexte(T::ProgresFermer), QDialogButtonBox::RejectRole);
    fermer->setObjectName(QStringLiteral("Fermer"));
    // Enter closes the dialog unless another button has the focus, so it does not start a revision
    // or an erasure by accident.
    fermer->setDefault(true);

    // Everything above the buttons scrolls when the screen is too short for it (a 1366 × 768
    // screen at 150 % leaves about 910 × 480), the buttons staying in sight.
    auto* contenu = new QWidget(this);
    auto* corps = new QVBoxLayout(contenu);
    corps->setContentsMargins(0, 0, 0, 0);
    corps->addLayout(haut);
    corps->addWidget(rienGarde_);
    corps->addLayout(milieu, 1);
    auto* defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("DefilementProgres"));
    defilement->setFrameShape(QFrame::NoFrame);
    // Lets the contents grow with the dialog; without it they would stay at their own size and the
    // list could not use the extra room.
    defilement->setWidgetResizable(true);
    defilement->setWidget(contenu);

    auto* tout = new QVBoxLayout(this);
    tout->addWidget(defilement, 1);
    tout->addWidget(boutons);

    carte_->onLigne = [this](std::int32_t r) { montrerLigne(r); };
    // The row is -1 when the list is emptied, and there is then no item to read.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0) fiche_->setText(liste_->item(r)->text());
    });
    // The index was set before this connection, so building the dialog does not trigger a refresh
    // from here.
    connect(exercices_, &QComboBox::currentIndexChanged, this, [this] { actualiser(); });
    // activated comes only from the user's choice. remplirEleves empties and refills this box, and
    // with currentIndexChanged that would switch the session's pupil each time.
    connect(eleves_, &QComboBox::activated, this, [this](int i) {
        const QVariant v = eleves_->itemData(i);
        // Null data marks the anonymous entry and becomes nullopt; any other entry passes the
        // stored name, not the displayed one.
        session_.choisirEleve(v.isNull() ? std::nullopt : std::optional<std::string>(v.toString().toStdString()));
        actualiser();
    });
    // The callbacks are read at the click, so the owner can set them after construction. No name
    // returned means cancelled. A refused name is reported, and the box and the view are refreshed
    // in either case.
    connect(nouvel, &QPushButton::clicked, this, [this] {
        if (!demanderNom) return;
        const std::optional<std::string> nom = demanderNom();
        if (!nom) return;
        if (!session_.ajouterEleve(*nom) && informer) informer(std::string(texte(T::ProgresNomRefuse)));
        remplirEleves();
        actualiser();
    });
    connect(retirer_, &QPushButton::clicked, this, [this] {
        const auto& eleve = session_.conservation()->eleve();
        if (!eleve || eleve->empty() || !confirmer) return;
        // A copy, because eleve may refer to the session's own record, which retirerEleve is about
        // to change.
        const std::string nom = *eleve;
        if (!confirmer(formater(T::ProgresRetirerConfirmer, {nom}))) return;
        session_.retirerEleve(nom);
        remplirEleves();
        actualiser();
    });
    connect(reviser_, &QPushButton::clicked, this, [this] {
        // Set before accept(), so the caller finds it when the dialog returns. "this->" is needed:
        // inside the constructor the bare name means its parameter, the exercise at opening and
        // not the one now selected.
        revision_ = this->exercice();
        accept();
    });
    connect(effacer_, &QPushButton::clicked, this, [this] {
        const auto& eleve = session_.conservation()->eleve();
        // Needs a pupil and a way to ask. Unlike the removal above, it does not turn away an empty
        // name.
        if (!eleve || !confirmer) return;
        if (!confirmer(Session::questionEffacer(*eleve))) return;
        session_.effacerProgres();
        actualiser();
    });
    connect(remettre, &QPushButton::clicked, this, [this] { remettreProgres(*this, session_, informer); });
    connect(code, &QPushButton::clicked, this, [this] {
        // A null window means there is nothing to hand in, and the user is told so. open() returns
        // at once, without waiting for the window to close.
        if (QDialog* d = fenetreCodesRemise(*this, session_))
            d->open();
        else if (informer)
            informer(std::string(texte(T::ProgresRienGarde)));
    });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);

    // Both run before the size is computed below, because the texts they put in the labels count
    // in the contents' size hint.
    remplirEleves();
    actualiser();

    // The whole view when the screen holds it, else as much as it holds.
    const QMargins m = tout->contentsMargins();
    // The width includes a vertical scroll bar, so that when the height is cut down the bar does
    // not cover the contents or bring in a horizontal one.
    const QSize voulu(
        contenu->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + m.left() + m.right(),
        contenu->sizeHint().height() + tout->spacing() + boutons->sizeHint().height() + m.top() + m.bottom());
    // The parent's screen is preferred, as the dialog itself has not been shown yet.
    const QRect ecran = (parent ? parent->screen() : screen())->availableGeometry();
    constexpr int kCadre = 48;  // the title bar and frame around the dialog, outside its size
    // On an available area of 910 × 480 the limit is 862 × 432: a view wanting 1000 × 700 gets
    // that size and scrolls, a smaller one keeps its own.
    resize(std::min(voulu.width(), ecran.width() - kCadre), std::min(voulu.height(), ecran.height() - kCadre));
}

Exercice MesProgres::exercice() const { return exercices_->currentIndex() == 0 ? Exercice::Situer : Exercice::Numeros; }

// The pupils kept, the one chosen shown; "Anonyme" last (its data null).
void MesProgres::remplirEleves() {
    eleves_->clear();
    const Session::ElevesProgres e = session_.elevesProgres();
    for (const std::string& n : e.noms)
        eleves_->addItem(QString::fromStdString(Session::nomEleve(n)), QString::fromStdString(n));
    eleves_->addItem(qTexte(T::ProgresAnonyme));
    // choisi is an index into the names, which were added first in the same order. With three
    // names the entries are 0 to 3, and no choice selects 3, the anonymous one.
    eleves_->setCurrentIndex(e.choisi ? static_cast<int>(*e.choisi) : eleves_->count() - 1);
    eleves_->setEnabled(e.choix);
}

// Refills every part from one view of the session, so the map, the counts and the list agree with
// each other. To be called after any change to the pupil, the exercise or the record.
void MesProgres::actualiser() {
    const Session::VueProgres v = session_.vueProgres(exercice());
    carte_->setBandes(v.bandes);
    reponses_->setText(QString::fromStdString(v.reponses));
    comptes_->setText(QString::fromStdString(v.comptes));
    record_->setText(QString::fromStdString(v.record));
    QStringList lignes;
    for (const std::string& c : v.confusions) lignes << QString::fromStdString(c);
    confusions_->setText(lignes.isEmpty() ? qTexte(T::ProgresAucuneConfusion) : lignes.join(QLatin1Char('\n')));
    // Read before clear(), which resets the current row to -1.
    const int courante = liste_->currentRow();
    liste_->clear();
    for (const std::string& f : v.fiches) liste_->addItem(QString::fromStdString(f));
    // Selecting the row again sends currentRowChanged, which puts the new text in fiche_. If
    // nothing was selected, or the list is now shorter, fiche_ is emptied so that no old text
    // remains.
    if (courante >= 0 && courante < liste_->count())
        liste_->setCurrentRow(courante);
    else
        fiche_->clear();
    rienGarde_->setVisible(v.rienGarde);
    effacer_->setEnabled(v.effacer);
    retirer_->setEnabled(session_.elevesProgres().retirer);
}

// Selects a wilaya's entry from outside the list, as a press on the map does. A row outside the
// list is ignored.
void MesProgres::montrerLigne(std::int32_t ligne) {
    if (ligne < 0 || ligne >= liste_->count()) return;
    liste_->setCurrentRow(ligne);
    liste_->scrollToItem(liste_->item(ligne));
    // Set here as well because selecting the row that is already current sends no signal.
    fiche_->setText(liste_->item(ligne)->text());
}

}  // namespace zarkane
