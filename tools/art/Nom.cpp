/*
 * Draws the name "Zarkane" centred on a point, as a letter path painted three times: shadow, white
 * halo, then green fill with a dark edge.
 */
#include "Dessins.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zarkane::art {

void dessinerNom(QPainter& p, QPointF centre, double pixels) {
    QFont police("Liberation Sans");
    police.setBold(true);
    police.setItalic(true);
    police.setPixelSize(100);  // drawn as a path, then scaled: sizes need not be whole pixels
    QPainterPath texte;
    texte.addText(0, 0, police, "Zarkane");
    const QRectF r = texte.boundingRect();
    // The last call applies first: the letters' bounding box is centred on the origin, scaled (by
    // 0.22 for 22 pixels), then moved to `centre`.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(pixels / 100.0, pixels / 100.0);
    t.translate(-r.center().x(), -r.center().y());
    texte = t.map(texte);
    const double e = pixels / 34.0;  // strokes grow with the letters

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 20, 80));
    p.drawPath(texte.translated(1.6 * e, 1.8 * e));
    // Half of this stroke falls inside the letters and is hidden by the fill drawn later, leaving
    // a white border outside.
    p.setPen(QPen(Qt::white, 3.2 * e, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(texte);
    QLinearGradient vert(0, texte.boundingRect().top(), 0, texte.boundingRect().bottom());
    vert.setColorAt(0, QColor(72, 176, 96));
    vert.setColorAt(1, QColor(0, 98, 51));
    p.setPen(QPen(QColor(0, 60, 30), 1.0 * e));
    p.setBrush(vert);
    p.drawPath(texte);
    p.restore();
}

}  // namespace zarkane::art
