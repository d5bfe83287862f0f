/*
 * Paints, on a transparent widget laid over the map, the cursor's picture, a ring round its
 * reference point and a dashed focus frame. The setters store state and ask for a repaint;
 * paintEvent draws from that state alone. A null teinte_ means no cursor, and so no ring.
 */
#include "CurseurCarte.h"

#include <QPainter>
#include <QPen>

namespace zarkane {

CurseurCarte::CurseurCarte(QWidget* carte) : QWidget(carte) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(carte->rect());
}

void CurseurCarte::setCurseur(const ImageCurseur& image, QPoint reference, bool contourSeul) {
    contourSeul_ = contourSeul;
    reference_ = reference;
    origine_ = QPoint(image.zone.x, image.zone.y);
    // Reset first, so an empty zone leaves no cursor. The QImage over rgba only borrows its bytes;
    // the conversion makes the copy that teinte_ keeps.
    teinte_ = QImage();
    if (!image.zone.vide())
        teinte_ = QImage(image.rgba.data(), image.zone.largeur, image.zone.hauteur, image.zone.largeur * 4,
                         QImage::Format_RGBA8888)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void CurseurCarte::setCadre(bool visible) {
    cadre_ = visible;
    update();
}

void CurseurCarte::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!teinte_.isNull()) {
        p.drawImage(origine_, teinte_);
    }
    // The ring shows where the smallest region lies; a red region shows itself.
    if (!teinte_.isNull() && !contourSeul_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, kTraitAnneauBlanc));
        // The added half pixel centres the circle on the middle of the reference pixel.
        p.drawEllipse(QPointF(reference_) + QPointF(0.5, 0.5), kRayonAnneau, kRayonAnneau);
        p.setPen(QPen(QColor(kCouleur), kTraitAnneau));
        p.drawEllipse(QPointF(reference_) + QPointF(0.5, 0.5), kRayonAnneau, kRayonAnneau);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    if (cadre_) {
        // Inside the part of the map its panel shows (the picture's last row is hidden).
        const QWidget* panneau = parentWidget()->parentWidget();
        QRect visible = rect();
        // With the map scrolled 30 pixels to the left, the panel's corner maps to x = 30 here.
        if (panneau) visible &= QRect(mapFrom(panneau, QPoint(0, 0)), panneau->size());
        p.setPen(QPen(QColor(kCouleur), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Drawn one pixel in, so the 2-pixel pen is not clipped.
        p.drawRect(visible.adjusted(1, 1, -1, -1));
    }
}

}  // namespace zarkane
