#include "Dessins.h"
#include "Globe.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zarkane::art {

namespace {

constexpr int largeur = 230, hauteur = 198;  // pixels of the shipped picture
constexpr int echelle = 4;                   // drawn 4 times larger, then reduced: smooth edges

// The globe: centre and radius, in pixels of the shipped picture.
constexpr QPointF centre(112.0, 104.0);
constexpr double rayon = 53.0;

QPointF surCercle(double angle, double r)  // angle in degrees, clockwise from +x (y down)
{
    const double a = angle * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(a) * r, std::sin(a) * r);
}

const QColor peau(246, 204, 164), peauOmbre(214, 152, 108), peauClaire(255, 231, 205);
const QColor contour(128, 76, 44), ongle(252, 226, 214);

QBrush brossePeau() {
    QRadialGradient g(QPointF(100, 140), 110);
    g.setColorAt(0, peauClaire);
    g.setColorAt(0.45, peau);
    g.setColorAt(1, peauOmbre);
    return g;
}

void dessinerFond(QPainter& p) {
    QLinearGradient ciel(0, 0, 0, hauteur);
    ciel.setColorAt(0, QColor(176, 212, 240));
    ciel.setColorAt(1, QColor(236, 245, 252));
    p.fillRect(QRectF(0, 0, largeur, hauteur), ciel);
    QRadialGradient halo(centre, rayon * 1.6);
    halo.setColorAt(0, QColor(255, 255, 255, 230));
    halo.setColorAt(0.6, QColor(255, 255, 255, 120));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, largeur, hauteur), halo);
}

QRectF disque(double r) { return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r); }

// A finger curled along the globe's rim, from the palm (angle `depart`) to its tip
// (angle `arrivee`); angles in degrees as for surCercle.
QPainterPath doigt(double depart, double arrivee, double epaisseur) {
    QPainterPath axe;
    const int pas = 32;
    for (int i = 0; i <= pas; ++i) {
        const double t = double(i) / pas;
        const double angle = depart + (arrivee - depart) * t;
        const double r = rayon + epaisseur * (0.75 - 0.95 * t * t);
        i == 0 ? axe.moveTo(surCercle(angle, r)) : axe.lineTo(surCercle(angle, r));
    }
    QPainterPathStroker trace;
    trace.setWidth(epaisseur);
    trace.setCapStyle(Qt::RoundCap);
    trace.setJoinStyle(Qt::RoundJoin);
    return trace.createStroke(axe).simplified();
}

void dessinerOngle(QPainter& p, double arrivee, double epaisseur) {
    const double r = rayon + epaisseur * (0.75 - 0.95) + epaisseur * 0.18;
    p.save();
    p.translate(surCercle(arrivee - 3.5, r));
    p.rotate(arrivee + 90 - 3.5);  // along the finger, pointing to its tip
    p.setPen(QPen(contour, 0.6));
    p.setBrush(ongle);
    p.drawEllipse(QRectF(-epaisseur * 0.26, -epaisseur * 0.05, epaisseur * 0.52, epaisseur * 0.62));
    p.restore();
}

void dessinerMain(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPen trait(contour, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Fingers, the farthest first; each covers the one behind it. Their roots are
    // covered by the palm.
    struct Doigt {
        double depart, arrivee, epaisseur;
    };
    const Doigt doigts[] = {{112, 197, 11.0}, {108, 181, 12.5}, {104, 164, 12.5}, {100, 145, 11.5}};
    for (const Doigt& d : doigts) {
        p.setPen(trait);
        p.setBrush(brossePeau());
        p.drawPath(doigt(d.depart, d.arrivee, d.epaisseur));
        dessinerOngle(p, d.arrivee, d.epaisseur);
    }

    // Palm and forearm in one piece: a bowl under the globe, the arm going to the
    // lower right corner.
    QPainterPath main;
    main.moveTo(surCercle(124, rayon - 2));
    main.arcTo(disque(rayon - 2), -124, 82);  // along the globe's underside
    main.cubicTo(QPointF(158, 150), QPointF(182, 160), QPointF(240, 170));
    main.lineTo(240, 220);
    main.lineTo(172, 220);
    main.cubicTo(QPointF(156, 196), QPointF(140, 186), surCercle(95, rayon + 27));
    main.cubicTo(surCercle(108, rayon + 26), surCercle(120, rayon + 16), surCercle(124, rayon + 8));
    main.closeSubpath();
    p.setPen(trait);
    p.setBrush(brossePeau());
    p.drawPath(main);

    // The globe's shadow on the palm.
    p.save();
    p.setClipPath(main);
    QRadialGradient ombre(surCercle(90, rayon), 22);
    ombre.setColorAt(0, QColor(120, 60, 30, 110));
    ombre.setColorAt(1, QColor(120, 60, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ombre);
    p.drawEllipse(surCercle(90, rayon), 40, 22);
    p.restore();
    // Crease where the fingers fold.
    p.setPen(QPen(contour, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath pli;
    pli.moveTo(surCercle(118, rayon + 9));
    pli.quadTo(surCercle(112, rayon + 17), surCercle(104, rayon + 19));
    p.drawPath(pli);

    // Sleeve with its shirt cuff.
    QPainterPath poignet;
    poignet.moveTo(185, 158);
    poignet.cubicTo(QPointF(190, 160), QPointF(196, 162), QPointF(202, 162));
    poignet.cubicTo(QPointF(194, 180), QPointF(194, 200), QPointF(198, 220));
    poignet.lineTo(178, 220);
    poignet.cubicTo(QPointF(174, 200), QPointF(176, 175), QPointF(185, 158));
    p.setPen(QPen(QColor(120, 130, 150), 1.0));
    p.setBrush(QColor(246, 248, 252));
    p.drawPath(poignet);
    QPainterPath manche;
    manche.moveTo(200, 160);
    manche.cubicTo(QPointF(208, 164), QPointF(223, 166), QPointF(248, 166));
    manche.lineTo(248, 220);
    manche.lineTo(194, 220);
    manche.cubicTo(QPointF(190, 205), QPointF(192, 180), QPointF(200, 160));
    QLinearGradient bleu(190, 160, 240, 210);
    bleu.setColorAt(0, QColor(66, 104, 180));
    bleu.setColorAt(1, QColor(20, 40, 96));
    p.setPen(QPen(QColor(14, 28, 70), 1.1));
    p.setBrush(bleu);
    p.drawPath(manche);

    // Thumb, in front of the globe on the right, rising from the palm.
    QPainterPath pouce;
    pouce.moveTo(surCercle(66, rayon + 12));
    pouce.cubicTo(QPointF(143, 146), QPointF(147, 132), QPointF(151, 121));
    pouce.cubicTo(QPointF(155, 110), QPointF(171, 110), QPointF(171, 123));
    pouce.cubicTo(QPointF(171, 136), QPointF(166, 148), QPointF(174, 161));
    p.setPen(Qt::NoPen);
    p.setBrush(brossePeau());
    p.drawPath(pouce);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    p.drawPath(pouce);
    p.setPen(QPen(contour, 0.6));
    p.setBrush(ongle);
    p.save();
    p.translate(162.5, 116.5);
    p.rotate(14);
    p.drawEllipse(QRectF(-4.3, -3.5, 8.6, 10));
    p.restore();
}

}  // namespace

QImage dessinerSortie() {
    QImage grande(largeur * echelle, hauteur * echelle, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&grande);
    p.scale(echelle, echelle);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    dessinerFond(p);

    Vue vue;
    vue.lon0 = 6;
    vue.lat0 = 22;
    const int diametre = int(2 * rayon * echelle);
    p.drawImage(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), dessinerGlobe(diametre, vue, 2));
    p.setPen(QPen(QColor(8, 34, 80), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rayon, rayon);

    dessinerMain(p);
    dessinerNom(p, QPointF(largeur / 2.0, 25), 34);
    p.setPen(QPen(QColor(120, 156, 192), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, largeur - 1, hauteur - 1));
    p.end();
    return grande.scaled(largeur, hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace zarkane::art
