/*
 * Draws a one-class report on A4 pages: a map of wilayas shaded by result band, its legend, lists
 * of least-known wilayas and confusions, then a table with one row per pupil. Layout is worked out
 * in millimetres and turned into device units by the factor k, so the same code serves any paint
 * device resolution. A small page helper mirrors positions for right-to-left reports, shrinks text
 * to its box and breaks pages. The running height y is shared by the drawing steps, which
 * therefore must stay in page order.
 */
#include "DessinBilan.h"

#include "DessinFiche.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <stdexcept>

namespace zarkane {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The second family supplies Arabic glyphs the first lacks. Hinting is off so that text widths
// scale evenly with the device's resolution.
QFont police(double points, bool gras = false) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic")});
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Millimetres on the page; x counted from the line's start, the right on an Arabic report.
class Feuille {
public:
    Feuille(QPainter& p, QPagedPaintDevice& d, double k, bool rtl) : p_(p), d_(d), k_(k), rtl_(rtl) {}

    // Takes millimetres and returns device units. On a right-to-left page x = 0 puts the box's
    // right edge on the right margin, so callers use one set of coordinates for both directions.
    QRectF boite(double x, double y, double l, double h) const {
        return {(rtl_ ? kLargeurA4 - kMargeFiche - x - l : kMargeFiche + x) * k_, y * k_, l * k_, h * k_};
    }
    // The font is a copy, so shrinking it affects this text alone.
    void ecrire(double x, double y, double l, double h, const QString& t, QFont f, bool finDeLigne = false) {
        const QRectF b = boite(x, y, l, h);
        // Measured on the painter's device, since the box is in that device's units. The size
        // drops by quarter points and stops at 5 even if the text is still too wide.
        while (QFontMetricsF(f, p_.device()).horizontalAdvance(t) > b.width() && f.pointSizeF() > 5)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        p_.setFont(f);
        const Qt::Alignment debut = rtl_ ? Qt::AlignRight : Qt::AlignLeft, fin = rtl_ ? Qt::AlignLeft : Qt::AlignRight;
        // AlignAbsolute is needed because the sides are already swapped here: without it Qt would
        // swap them again under a right-to-left layout direction.
        p_.drawText(b, static_cast<int>((finDeLigne ? fin : debut) | Qt::AlignVCenter | Qt::AlignAbsolute), t);
    }
    // Room for `h` mm below y, or the foot written and a new page.
    bool place(double& y, double h) {
        // The 7 mm kept free are the foot's 5 mm plus a 2 mm gap. On true, y has been moved to the
        // top of a new page and the caller must redraw any header.
        if (y + h <= kHauteurA4 - kMargeFiche - 7) return false;
        pied();
        d_.newPage();
        y = kMargeFiche;
        return true;
    }
    void pied() {
        p_.setPen(Qt::black);
        ecrire(0, kHauteurA4 - kMargeFiche - 5, kLargeurA4 - 2 * kMargeFiche, 5, pied_, police(8));
    }
    // Must be set before the first call that may end a page.
    QString pied_;
    double k() const { return k_; }

private:
    QPainter& p_;
    QPagedPaintDevice& d_;
    double k_;
    bool rtl_;
};

}  // namespace

QColor couleurBandeClasse(BandeClasse b) {
    switch (b) {
    case BandeClasse::Personne: return QColor(96, 96, 96);
    case BandeClasse::MoinsDeLaMoitie: return QColor(160, 160, 160);
    case BandeClasse::MoinsDeTroisQuarts: return QColor(212, 212, 212);
    case BandeClasse::TroisQuartsEtPlus: return Qt::white;
    case BandeClasse::PasDemandee: break;
    }
    // Bands not asked get a white base, over which the hatching is drawn.
    return Qt::white;
}

Qt::BrushStyle motifBandeClasse(BandeClasse b) {
    return b == BandeClasse::PasDemandee ? Qt::BDiagPattern : Qt::SolidPattern;
}

void dessinerCarteClasse(QPainter& p, const CarteVectorielle& c, const std::vector<BandeClasse>& bandes,
                         const QRectF& cadre, double k) {
    // One scale for both axes keeps the map's shape. A 200 x 150 map in a 104 mm square is drawn
    // 104 mm wide and 78 mm high, centred across and set against the top.
    const double s = std::min(cadre.width() / c.largeur, cadre.height() / c.hauteur);  // device px per map px
    const QPointF o(cadre.center().x() - c.largeur * s / 2, cadre.top());
    auto pt = [&](PointCarte m) { return QPointF(o.x() + m.x * s, o.y() + m.y * s); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t r = 0; r < c.wilayas.size(); ++r) {
        // A wilaya's loops share one path, so under Qt's default odd-even rule a loop inside
        // another is a hole. Each loop needs at least one point.
        QPainterPath chemin;
        for (const auto& b : c.wilayas[r].boucles) {
            chemin.moveTo(pt(b[0]));
            for (std::size_t i = 1; i < b.size(); ++i) chemin.lineTo(pt(b[i]));
            chemin.closeSubpath();
        }
        // A wilaya beyond the end of the list counts as not asked.
        const BandeClasse bande = r < bandes.size() ? bandes[r] : BandeClasse::PasDemandee;
        p.setPen(Qt::NoPen);
        p.setBrush(couleurBandeClasse(bande));
        p.drawPath(chemin);
        if (motifBandeClasse(bande) != Qt::SolidPattern) {
            QBrush hachure(QColor(110, 110, 110), motifBandeClasse(bande));
            // The pattern's cells are device pixels: about 1.2 mm apart at any resolution.
            hachure.setTransform(QTransform::fromScale(k * 1.2 / 8, k * 1.2 / 8));
            p.setBrush(hachure);
            p.drawPath(chemin);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 0.2 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chemin);
    }
    // Map units become device units through s, millimetres through k, then points; 0.85 leaves
    // room inside the disc.
    const QFont f = police(c.tailleNumero * s / k / kMmParPoint * 0.85, true);
    p.setFont(f);
    const double rayon = c.tailleNumero * 0.75 * s;
    // Numbers come after the whole map, so no neighbour's fill can cover them.
    for (std::size_t r = 0; r < c.numeros.size(); ++r) {
        const NumeroCarte& n = c.numeros[r];
        const QPointF e = pt(n.etiquette);
        // Drawn before the disc, which then hides the leader's end under the number.
        if (n.renvoi) {
            p.setPen(QPen(Qt::black, 0.15 * k));
            p.drawLine(pt(n.point), e);
        }
        // A white disc under each number: legible on every grey.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(e, rayon * 0.95, rayon * 0.8);
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(QRectF(e.x() - 2 * rayon, e.y() - rayon, 4 * rayon, 2 * rayon), Qt::AlignCenter,
                   QString::number(static_cast<int>(r) + 1));
    }
    p.restore();
}

void dessinerBilan(QPainter& peintre, QPagedPaintDevice& device, const ContenuBilan& b, double k) {
    const bool rtl = b.sens == Sens::DroiteAGauche;
    Feuille f(peintre, device, k, rtl);
    peintre.save();
    peintre.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::black);
    const double largeur = kLargeurA4 - 2 * kMargeFiche;
    double y = kMargeFiche;
    f.pied_ = q(b.pied);

    f.ecrire(0, y, largeur, 9, q(b.titre), police(14, true));
    y += 10;
    f.ecrire(0, y, largeur, 6, q(b.eleves), police(10));
    y += 8;

    // The map on the line's start, the legend and the least-known list beside it.
    const double lc = 104, xc = lc + 6, lcol = largeur - xc;
    const CarteVectorielle& carte = carteVectorielle(b.edition);
    const QRectF cadre = f.boite(0, y, lc, lc);
    dessinerCarteClasse(peintre, carte, b.bandes, cadre, k);
    double yc = y;
    f.ecrire(xc, yc, lcol, 6, q(b.legende), police(9.5, true));
    yc += 7;
    // Darkest first: the wilayas to re-teach lead.
    for (BandeClasse bande : {BandeClasse::Personne, BandeClasse::MoinsDeLaMoitie, BandeClasse::MoinsDeTroisQuarts,
                              BandeClasse::TroisQuartsEtPlus, BandeClasse::PasDemandee}) {
        // The swatch takes its colour and hatch scale from the same rules as the map, so the two
        // match.
        const QRectF carre = f.boite(xc, yc + 0.5, 7, 4);
        peintre.setPen(QPen(Qt::black, 0.2 * k));
        peintre.setBrush(couleurBandeClasse(bande));
        peintre.drawRect(carre);
        if (motifBandeClasse(bande) != Qt::SolidPattern) {
            QBrush h(QColor(110, 110, 110), motifBandeClasse(bande));
            h.setTransform(QTransform::fromScale(k * 1.2 / 8, k * 1.2 / 8));
            peintre.setBrush(h);
            peintre.drawRect(carre);
        }
        peintre.setBrush(Qt::NoBrush);
        // The names are indexed by the band's enum value, so their order must follow the enum's,
        // not this loop's.
        f.ecrire(xc + 9, yc, lcol - 9, 5, q(b.nomsBandes[static_cast<std::size_t>(bande)]), police(9));
        yc += 5.5;
    }
    yc += 3;
    f.ecrire(xc, yc, lcol, 6, q(b.titreMoinsConnues), police(9.5, true));
    yc += 6.5;
    for (const std::string& l : b.moinsConnues) {
        // The list stops near the foot of the map's square. Rows start 44 mm below y and step by
        // 4.6, so at most 13 fit; later entries are dropped.
        if (yc > y + lc - 4) break;
        f.ecrire(xc, yc, lcol, 4.5, q(l), police(8.5));
        yc += 4.6;
    }
    // Repeats the map's own scale to find its real height, which may be less than the square's;
    // the text resumes below the taller column.
    const double hauteurCarte =
        std::min(cadre.width() / carte.largeur, cadre.height() / carte.hauteur) * carte.hauteur / k;
    y = std::max(y + hauteurCarte, yc) + 4;

    f.ecrire(0, y, largeur, 6, q(b.titreConfusions), police(10, true));
    y += 6.5;
    // Two columns of confusions.
    for (std::size_t i = 0; i < b.confusions.size(); i += 2) {
        f.ecrire(0, y, largeur / 2 - 2, 4.5, q(b.confusions[i]), police(8.5));
        if (i + 1 < b.confusions.size())
            f.ecrire(largeur / 2, y, largeur / 2, 4.5, q(b.confusions[i + 1]), police(8.5));
        y += 4.6;
    }
    y += 4;

    // One row per pupil; the header again at the top of each page.
    const double hl = 5.2, lnom = 64, lnb = (largeur - lnom) / 5;
    auto entete = [&] {
        f.ecrire(0, y, lnom, hl, q(b.colonnes[0]), police(9, true));
        for (std::size_t c = 1; c < b.colonnes.size(); ++c)
            f.ecrire(lnom + lnb * static_cast<double>(c - 1), y, lnb - 1, hl, q(b.colonnes[c]), police(9, true), true);
        peintre.setPen(QPen(Qt::black, 0.25 * k));
        peintre.drawLine(f.boite(0, y + hl, largeur, 0).topLeft(), f.boite(0, y + hl, largeur, 0).topRight());
        y += hl + 0.5;
    };
    // The result is ignored because the header follows either way.
    f.place(y, 2 * hl);
    entete();
    for (std::size_t i = 0; i < b.lignes.size(); ++i) {
        if (f.place(y, hl)) entete();
        const auto& l = b.lignes[i];
        // Striping follows the pupil's index, so it carries on across page breaks.
        if (i % 2 == 1) peintre.fillRect(f.boite(0, y, largeur, hl), QColor(238, 238, 238));
        peintre.setPen(Qt::black);
        f.ecrire(0, y, lnom, hl, q(l[0]), police(9));
        for (std::size_t c = 1; c < l.size(); ++c)
            f.ecrire(lnom + lnb * static_cast<double>(c - 1), y, lnb - 1, hl, q(l[c]), police(9), true);
        y += hl;
    }
    y += 4;
    for (const std::string& r : b.remarques) {
        f.place(y, 4.6);
        f.ecrire(0, y, largeur, 4.5, q(r), police(8));
        y += 4.6;
    }
    // Page breaks write the foot only on the page being left, so the last page needs its own.
    f.pied();
    peintre.restore();
}

void ecrireBilanPdf(const ContenuBilan& bilan, const QString& chemin) {
    ecrirePdf(chemin, bilan.titre, [&](QPainter& p, QPdfWriter& pdf, double k) { dessinerBilan(p, pdf, bilan, k); });
}

}  // namespace zarkane
