#include "Dessins.h"
#include "Globe.h"

#include <QPainter>

namespace zarkane::art {

QImage dessinerLogo() {
    constexpr int largeur = 130, hauteur = 40;  // pixels of the shipped picture
    constexpr int echelle = 4;                  // drawn larger, then reduced: smooth edges
    QImage grande(largeur * echelle, hauteur * echelle, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::white);
    QPainter p(&grande);
    p.scale(echelle, echelle);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    Vue vue;
    vue.lon0 = 4;
    vue.lat0 = 24;
    vue.graticule = false;
    vue.lacs = false;
    const QRectF globe(3, 3, 34, 34);
    p.drawImage(globe, dessinerGlobe(34 * echelle, vue, 2));
    p.setPen(QPen(QColor(8, 34, 80), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(globe.adjusted(0.4, 0.4, -0.4, -0.4));

    dessinerNom(p, QPointF(84, 20), 22);
    // A thin frame, so that the white card sits cleanly on any window colour.
    p.setPen(QPen(QColor(170, 186, 204), 1.0));
    p.drawRect(QRectF(0.5, 0.5, largeur - 1, hauteur - 1));
    p.end();
    return grande.scaled(largeur, hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace zarkane::art
