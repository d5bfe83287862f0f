#include "About.h"

#include "AdressesContact.h"
#include "Legende.h"
#include "PixelsNets.h"
#include "TexteQt.h"
#include "ui_About.h"

#include <algorithm>

namespace zarkane {

TAboutBox::TAboutBox(QWidget* parent)
    : DialogueOk(parent, Qt::WindowMinMaxButtonsHint), ui(std::make_unique<Ui::TAboutBox>()) {
    ui->setupUi(this);
    setWindowTitle(qTexte(T::AProposTitre));
    ui->Label1->setText(qTexte(T::AProposProgramme));
    ui->Label2->setText(qTexte(T::AProposVersion));
    ui->BitBtn1->setText(qTexte(T::BoutonOk));
    preparerBoutonOk(ui->BitBtn1);
    peindreSansLissage(ui->Image1);
    move(306, 242);  // screen position of the form as designed
    tailleDessin = size();
    for (QWidget* composant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        placeDessin.insert(composant, composant->geometry());
    afficherAdresses(QString::fromUtf8(contact::courriel), QString::fromUtf8(contact::web));
    // Made after the designed components, so the layout above leaves it alone.
    creditOsm = new QLabel(qTexte(T::CreditOsm), this);
    creditOsm->setObjectName(QStringLiteral("CreditOsm"));
    creditOsm->setAlignment(Qt::AlignCenter);
    creditOsm->hide();
}

void TAboutBox::montrerCreditOsm(bool montrer) {
    constexpr int hauteur = 20;  // pixels the credit's line adds above the OK button
    placerComposants();
    if (!montrer) {
        creditOsm->hide();
        return;
    }
    const QRect bouton = ui->BitBtn1->geometry();
    creditOsm->setGeometry(0, bouton.top(), width(), hauteur);
    ui->BitBtn1->move(bouton.left(), bouton.top() + hauteur);
    const int largeur = std::max(width(), creditOsm->sizeHint().width() + 16);
    if (largeur > width()) {
        const int decalage = (largeur - width()) / 2;
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->move(w->x() + decalage, w->y());
        creditOsm->setGeometry(0, bouton.top(), largeur, hauteur);
    }
    setFixedSize(largeur, height() + hauteur);
    creditOsm->show();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::direOuEstLeProgres(const QString& ou) {
    if (ouProgres) return;
    ouProgresChemin = ou;
    constexpr int marge = 8;  // pixels kept free at each side and above the OK button
    ouProgres = new QLabel(QString::fromStdString(formater(T::AProposProgres, {ou.toStdString()})), this);
    ouProgres->setObjectName(QStringLiteral("OuProgres"));
    ouProgres->setWordWrap(true);
    ouProgres->setAlignment(Qt::AlignCenter);
    ouProgres->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int largeur = tailleDessin.width() - 2 * marge;
    const int hauteur = ouProgres->heightForWidth(largeur);
    const QRect bouton = placeDessin.value(ui->BitBtn1);
    placeDessin.insert(ouProgres, QRect(marge, bouton.top(), largeur, hauteur));
    placeDessin.insert(ui->BitBtn1, bouton.translated(0, hauteur + marge));
    tailleDessin.rheight() += hauteur + marge;
    placerComposants();
}

void TAboutBox::appliquerTextes() {
    setWindowTitle(qTexte(T::AProposTitre));
    ui->Label1->setText(qTexte(T::AProposProgramme));
    ui->Label2->setText(qTexte(T::AProposVersion));
    ui->BitBtn1->setText(qTexte(T::BoutonOk));
    creditOsm->setText(qTexte(T::CreditOsm));
    montrerCreditOsm(creditOsm->isVisibleTo(this));
    if (ouProgres)
        ouProgres->setText(QString::fromStdString(formater(T::AProposProgres, {ouProgresChemin.toStdString()})));
}

void TAboutBox::afficherAdresses(const QString& courriel, const QString& web) {
    ui->Label4->setText(courriel);
    ui->Label5->setText(web);
    placerComposants();
}

// A label whose text is wider than designed grows about its centre (fonts differ from
// the ones the form was designed with); the box grows too if a label or its caption would
// not fit, its content staying centred.
void TAboutBox::placerComposants() {
    constexpr int marge = 8;  // pixels kept free at each side of the client area
    const QList<QLabel*> labels{ui->Label1, ui->Label2, ui->Label4, ui->Label5};

    int largeur = std::max(tailleDessin.width(), largeurLegende(windowTitle()));
    for (QLabel* label : labels) {
        label->ensurePolished();  // fonts come from the style sheets
        largeur = std::max(largeur, label->sizeHint().width() + 2 * marge);
    }
    const int decalage = (largeur - tailleDessin.width()) / 2;

    for (auto it = placeDessin.cbegin(); it != placeDessin.cend(); ++it) {
        QRect place = it.value();
        if (isRightToLeft()) place.moveLeft(tailleDessin.width() - place.right() - 1);
        it.key()->setGeometry(place.translated(decalage, 0));
    }
    for (QLabel* label : labels) {
        QRect place = label->geometry();
        const int besoin = label->sizeHint().width();
        if (besoin > place.width()) {
            place.moveLeft(place.left() - (besoin - place.width()) / 2);
            place.setWidth(besoin);
            label->setGeometry(place);
        }
        // Letters taller than the form's line (Arabic) grow it about its middle, by their ink
        // only: the labels stand one under the other.
        const int encre = label->fontMetrics().tightBoundingRect(label->text()).height() + 2;
        if (encre > place.height()) {
            place.adjust(0, -(encre - place.height()) / 2, 0, 0);
            place.setHeight(encre);
            label->setGeometry(place);
            label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        }
    }
    setFixedSize(largeur, tailleDessin.height());
}

}  // namespace zarkane
