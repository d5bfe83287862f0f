/*
 * Draws a square icon of a globe with a red pin standing on Algeria, either as pixels or through a
 * caller's painter. Both routes take their layout from the same function of the size, so they
 * place things alike. The globe goes down first, then its rim and the pin over it.
 */
#include "Dessins.h"
#include "Globe.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zarkane::art {

namespace {

// The pin's outline: a round head over a point, tip at (0, 0), `hauteur` pixels tall.
QPainterPath epingle(double hauteur) {
    const double rayon = hauteur * 0.30;
    // Centre of the head, one radius below the top: for a height of 100 the radius is 30 and the
    // centre lies at y = -70.
    const double cy = -hauteur + rayon;
    QPainterPath p;
    p.moveTo(0, 0);
    p.cubicTo(-rayon * 0.35, -hauteur * 0.25, -rayon, cy + rayon * 0.75, -rayon, cy);
    // Starts at 180 degrees, where the curve before it ended; the negative sweep runs clockwise
    // over the top to the right side.
    p.arcTo(QRectF(-rayon, cy - rayon, 2 * rayon, 2 * rayon), 180, -180);
    p.cubicTo(rayon, cy + rayon * 0.75, rayon * 0.35, -hauteur * 0.25, 0, 0);
    p.closeSubpath();
    return p;
}

}  // namespace

void dessinerEpingle(QPainter& p, QPointF pointe, double hauteur) {
    const double rayon = hauteur * 0.30;
    const double trait = std::max(1.0, hauteur / 22.0);
    p.save();
    p.translate(pointe);
    // Shadow where the point meets the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(0, 0), rayon * 0.55, rayon * 0.22);

    QRadialGradient degrade(QPointF(-rayon * 0.35, -hauteur + rayon * 0.6), rayon * 1.5);
    degrade.setColorAt(0, QColor(255, 120, 105));
    degrade.setColorAt(0.55, QColor(222, 34, 38));
    degrade.setColorAt(1, QColor(150, 12, 20));
    p.setBrush(degrade);
    p.setPen(QPen(QColor(110, 8, 14), trait));
    p.drawPath(epingle(hauteur));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(0, -hauteur + rayon), rayon * 0.42, rayon * 0.42);
    p.restore();
}

namespace {

// Where the globe and the pin go in an icon `taille` pixels square.
struct Disposition {
    double s;
    bool petite;
    int diametre;
    QPointF coin;  // the globe's top-left corner
    Vue vue;
};

// At 16 pixels the disc is 14 across with its corner at (1, 2); at 48 it is 38 across at (5,
// 9.04).
Disposition disposition(int taille) {
    Disposition d;
    d.s = taille;
    d.petite = taille <= 16;
    d.diametre = int(std::lround(d.s * (d.petite ? 0.875 : 0.80)));
    d.coin = QPointF(d.s * 0.5 - d.diametre / 2.0, d.s - d.diametre - (d.petite ? 0.0 : d.s * 0.02));
    d.vue.lon0 = 6;
    d.vue.lat0 = 20;
    d.vue.algerie = false;
    d.vue.graticule = taille >= 48;
    d.vue.lacs = taille >= 64;
    return d;
}

// The globe's rim and the pin on Algeria, over the globe.
void dessinerBordEtEpingle(QPainter& p, const Disposition& d) {
    const double trait = std::max(1.0, d.s / 64.0);
    p.setPen(QPen(QColor(10, 40, 90, 200), trait));
    p.setBrush(Qt::NoBrush);
    // The stroke straddles its path, so an inset of half its width keeps the rim inside the
    // globe's box.
    p.drawEllipse(
        QRectF(d.coin, QSizeF(d.diametre, d.diametre)).adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2));

    QPointF algerie;
    // The view must keep this point on the near side; it lies under 10 degrees from the centre (6,
    // 20). The result is relative to the globe's corner, which is added below.
    projeter(2.6, 28.0, d.vue, d.diametre, algerie);  // the middle of Algeria
    dessinerEpingle(p, d.coin + algerie, d.s * (d.petite ? 0.53 : 0.48));
}

}  // namespace

QImage dessinerIcone(int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Disposition d = disposition(taille);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Small icons average 25 samples per pixel, those from 128 up only 9.
    p.drawImage(d.coin, dessinerGlobe(d.diametre, d.vue, taille >= 128 ? 3 : 5));
    dessinerBordEtEpingle(p, d);
    return image;
}

void dessinerIconeVectorielle(QPainter& p, int taille) {
    const Disposition d = disposition(taille);
    p.setRenderHint(QPainter::Antialiasing);
    dessinerGlobeVectoriel(p, d.coin, d.diametre, d.vue);
    dessinerBordEtEpingle(p, d);
}

}  // namespace zarkane::art
