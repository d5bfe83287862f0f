#include "CurseurCarte.h"

#include <QPainter>
#include <QPen>

namespace zarkane {

namespace {

constexpr int kRayonAnneau = 6;  // logical pixels

}  // namespace

CurseurCarte::CurseurCarte(QWidget* carte) : QWidget(carte) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(carte->rect());
}

void CurseurCarte::setCurseur(const QImage& masque, QPoint reference, bool contourSeul) {
    masque_ = masque;
    contourSeul_ = contourSeul;
    reference_ = reference;
    teinte_ = QImage();
    if (!masque.isNull()) {
        // The region a light blue, its edge pixels solid blue; over a red region, the edge only.
        const QImage m = masque.convertToFormat(QImage::Format_ARGB32);
        teinte_ = QImage(m.size(), QImage::Format_ARGB32_Premultiplied);
        teinte_.fill(Qt::transparent);
        const QColor fond = contourSeul ? QColor(Qt::transparent) : QColor(0, 90, 255, 110), bord(kCouleur);
        const auto dedans = [&m](int x, int y) {
            return x >= 0 && y >= 0 && x < m.width() && y < m.height() && qAlpha(m.pixel(x, y)) != 0;
        };
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                if (!dedans(x, y)) continue;
                const bool bordure = !dedans(x - 1, y) || !dedans(x + 1, y) || !dedans(x, y - 1) || !dedans(x, y + 1);
                teinte_.setPixelColor(x, y, bordure ? bord : fond);
            }
    }
    update();
}

void CurseurCarte::setCadre(bool visible) {
    cadre_ = visible;
    update();
}

void CurseurCarte::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!teinte_.isNull()) {
        p.drawImage(QPoint(0, 0), teinte_);
    }
    // The ring shows where the smallest region lies; a red region shows itself.
    if (!teinte_.isNull() && !contourSeul_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 4));
        p.drawEllipse(QPointF(reference_) + QPointF(0.5, 0.5), kRayonAnneau, kRayonAnneau);
        p.setPen(QPen(QColor(kCouleur), 2));
        p.drawEllipse(QPointF(reference_) + QPointF(0.5, 0.5), kRayonAnneau, kRayonAnneau);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    if (cadre_) {
        // Inside the part of the map its panel shows (the picture's last row is hidden).
        const QWidget* panneau = parentWidget()->parentWidget();
        QRect visible = rect();
        if (panneau) visible &= QRect(mapFrom(panneau, QPoint(0, 0)), panneau->size());
        p.setPen(QPen(QColor(kCouleur), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(visible.adjusted(1, 1, -1, -1));
    }
}

}  // namespace zarkane
