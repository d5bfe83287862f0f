// The score panel's labels, as the session tells them.
#include "Miroir.h"
#include "Unit1.h"
#include "quiz/Resserrement.h"
#include "ui_Unit1.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <stdexcept>

namespace zarkane {

namespace {

const QString kPoliceArabe = QStringLiteral("Noto Sans Arabic");  // Debian package fonts-noto-core
// Room kept between an exercise's texts and the label to their right, in logical pixels.
constexpr int kEcartExercice = 8;

// A fixed text set in a face much wider than the designed one (DejaVu Sans where Liberation
// is missing: "Wilayas (département)" needs 208 px, the form leaves 188 before Label8) would
// run under the label to its right. Its face is then narrowed (font stretch, in percent, as
// etirementMesure decides) to the room the form leaves, less `ecart` pixels; the style sheet
// sets no stretch, so it keeps this one.
// Positions are read and kept as the form lays them out left to right (xLogique), so the same
// rule holds in a mirrored window.
void resserrer(QLabel* l, int ecart = 0) {
    const auto x = [](const QWidget* w) { return xLogique(w); };
    const QWidget* panneau = l->parentWidget();
    int droite = panneau->width();
    for (const QLabel* voisin : panneau->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const bool memesLignes = voisin->y() < l->y() + l->height() && l->y() < voisin->y() + voisin->height();
        if (voisin != l && memesLignes && x(voisin) > x(l)) droite = std::min(droite, x(voisin));
    }
    if (l->width() <= droite - ecart - x(l)) return;
    const QFont origine = l->font();
    const auto etirer = [&](int etirement) {
        QFont police = origine;
        if (etirement != 100) police.setStretch(etirement);
        l->setFont(police);
        ajusterTaille(l);
        return l->width();
    };
    etirer(etirementMesure(droite - ecart - x(l), etirer));
}

}  // namespace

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

// Labels size themselves to their text and keep their left edge. Label10 written as a text
// names no row: no Arabic name goes with it.
void TForm1::setCaption(Etiquette e, const std::string& texte) {
    if (e == Etiquette::Label10) {
        montrerNom(texte, {});
        return;
    }
    QLabel* l = label(e);
    l->setText(QString::fromStdString(texte));
    ajusterEtiquette(e, l);
    degagerEtiquettes();
}

void TForm1::montrerNom(const std::string& nom, const std::string& autre) {
    nomPrincipal_ = QString::fromStdString(nom);
    nomAutre_ = QString::fromStdString(autre);
    ecrireNomPanneau();
    ajusterEtiquette(Etiquette::Label10, ui->Label10);
    QLabel* l = ui->Label10;
    l->move(l->x(), l->textFormat() == Qt::RichText && langue().code == "ar"
                        ? (l->parentWidget()->height() - l->height()) / 2
                        : yLabel10_);
}

// Label10: the name; with one in the other script, that after it. Arabic is set in a face that
// has it, no taller than the panel holds, smaller if the two would run under the postal code.
void TForm1::ecrireNomPanneau() {
    QLabel* l = ui->Label10;
    const bool arabe = langue().code == "ar";
    if (nomAutre_.isEmpty() && (!arabe || nomPrincipal_.trimmed().isEmpty())) {
        l->setTextFormat(Qt::AutoText);
        l->setText(nomPrincipal_);
        return;
    }
    l->setTextFormat(Qt::RichText);
    const int place = xLogique(ui->Label11) - xLogique(l) - 8;
    int taille = l->font().pixelSize() > 0 ? l->font().pixelSize() : 19;
    if (arabe) {
        // The Arabic name's ink no taller than Panel3 less a margin, the label centred in it
        // (the face's line box, much taller than its ink, may overhang: Panel3 clips it).
        const int hauteur = l->parentWidget()->height() - 4;
        for (; taille > 9; --taille) {
            QFont police(kPoliceArabe);
            police.setPixelSize(taille);
            if (QFontMetrics(police).tightBoundingRect(nomPrincipal_).height() <= hauteur) break;
        }
    } else {
        // Arabic faces stand taller than Latin ones at one size: the Arabic run is set no
        // taller than the room Panel3 leaves under Label10's top, so the panel holds both.
        const int hauteur = std::max(QFontMetrics(l->font()).height(), l->parentWidget()->height() - l->y() - 1);
        for (; taille > 9; --taille) {
            QFont police(kPoliceArabe);
            police.setPixelSize(taille);
            if (QFontMetrics(police).height() <= hauteur) break;
        }
    }
    const auto enArabe = [](const QString& t, int px) {
        return QStringLiteral("<span style=\"font-family: '%1'; font-size: %2px;\">%3</span>")
            .arg(kPoliceArabe)
            .arg(px)
            .arg(t.toHtmlEscaped());
    };
    for (; taille >= 9; --taille) {
        // In Arabic the name is the Arabic one and the other the French one, in the label's face.
        QString html = arabe ? enArabe(nomPrincipal_, taille) : nomPrincipal_.toHtmlEscaped();
        if (!nomAutre_.isEmpty())
            html += QStringLiteral("&nbsp;&nbsp;") + (arabe ? nomAutre_.toHtmlEscaped() : enArabe(nomAutre_, taille));
        l->setText(html);
        if (l->sizeHint().width() <= place) break;
    }
}

// The fixed captions in a new language: their form face, sized to the text, narrowed only to
// the room the form leaves.
// Arabic is not slanted: in Arabic the panel's italic captions are set upright, and their faces
// taken again as the form's.
void TForm1::redresserLegendes(bool droites) {
    const QLatin1String penchee("font-style: italic;"), droite("font-style: normal;");
    for (QLabel* l : ui->Panel2->findChildren<QLabel*>()) {
        QString feuille = l->styleSheet();
        if (droites)
            feuille.replace(penchee, droite);
        else
            feuille.replace(droite, penchee);
        if (feuille == l->styleSheet()) continue;
        l->setStyleSheet(feuille);
        // The form's face stays the one kept, but for its slant.
        QFont origine = policesOrigine_.value(l, l->font());
        origine.setItalic(!droites);
        policesOrigine_.insert(l, origine);
        l->setFont(origine);
    }
}

void TForm1::ajusterLegende(QLabel* l) {
    if (const auto origine = policesOrigine_.constFind(l); origine != policesOrigine_.constEnd()) l->setFont(*origine);
    ajusterTaille(l);
    if (l->width() > 0) resserrer(l);
}

// A label sizes itself to its text from the font the form gives it; a text wider than the
// room the form leaves it is set in a narrower face (only the exercises write such texts).
void TForm1::ajusterEtiquette(Etiquette e, QLabel* l) {
    if (e == Etiquette::Label3 || e == Etiquette::Label4) {
        ajusterTaille(l);
        return;
    }
    if (const auto origine = policesOrigine_.constFind(l);
        origine != policesOrigine_.constEnd() && l->font() != *origine)
        l->setFont(*origine);
    ajusterTaille(l);
    // An exercise's place in the round ends in a number, and the question to its right starts
    // with a capital: side by side in italics they would read as one word.
    const int ecart = session_ && session_->enExercice() ? kEcartExercice : 0;
    if (l->width() > 0) resserrer(l, ecart);  // an empty label has nothing to narrow
}

// A face wider or taller than the form's (Arabic, English, a fallback) would run a label under
// its neighbour: the score's values go right of the wider caption, and each label keeps within
// its band of the panel (the score's rows, the room above Panel3), moved up, or its line box cut
// to the band and the text centred in it: a face with Arabic has a line far taller than its
// letters. Each keeps the form's place whenever it fits there, so the form's window is unchanged.
void TForm1::degagerEtiquettes() {
    const auto place = [this](const QLabel* l) { return placesOrigine_.value(l, QPoint(xLogique(l), l->y())); };
    const auto caser = [&](QLabel* l, int haut, int bas) {
        const Qt::Alignment origine = alignementsOrigine_.value(l, l->alignment());
        l->setAlignment(origine);
        const int h = l->text().isEmpty() ? l->height() : l->sizeHint().height();
        const int y = place(l).y();
        if (y + h <= bas) {
            l->setGeometry(l->x(), y, l->width(), h);
        } else if (h <= bas - haut) {
            l->setGeometry(l->x(), bas - h, l->width(), h);
        } else {
            l->setGeometry(l->x(), haut, l->width(), bas - haut);
            l->setAlignment((origine & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        }
    };
    QLabel* bon = ui->Label5;
    QLabel* faux = ui->Label6;
    caser(ui->Label7, 0, place(bon).y());
    caser(bon, place(bon).y(), place(faux).y());
    caser(faux, place(faux).y(), ui->Panel2->height() - 1);
    const int droite = std::max(xLogique(bon) + bon->width(), xLogique(faux) + faux->width());
    for (QLabel* v : {ui->Label3, ui->Label4}) {
        const int x = place(v).x();
        placerLogique(v, droite > x ? droite + 4 : x);
    }
    const int haut = ui->Panel3->y();
    for (QLabel* l : {ui->Label1, ui->Label2, ui->Label8}) caser(l, 0, haut);
}

}  // namespace zarkane
