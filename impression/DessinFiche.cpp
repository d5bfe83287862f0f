#include "DessinFiche.h"

#include "disque/EcritureSure.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace zarkane {

namespace {

constexpr double kMmParPoint = 25.4 / 72;

QString q(const std::string& s) { return QString::fromStdString(s); }

QFont police(double points, bool gras = false, bool italique = false) {
    QFont f;
    // Latin letters and digits from the first, Arabic from the second (Debian's
    // fonts-liberation and fonts-noto-core).
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic")});
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Page geometry in millimetres, mirrored for a right-to-left sheet; the map never is.
class Page {
public:
    Page(QPainter& p, double k, bool rtl) : p_(p), k_(k), rtl_(rtl) {}

    QRectF mm(double x, double y, double l, double h) const { return {x * k_, y * k_, l * k_, h * k_}; }
    // A box at `x` from the line's start (the left, or the right on an Arabic sheet).
    QRectF logique(double x, double y, double l, double h) const {
        return mm(rtl_ ? kLargeurA4 - kMargeFiche - x - l : kMargeFiche + x, y, l, h);
    }
    // Writes `texte` in the box, its font shrunk until it fits the width.
    void ecrire(const QRectF& boite, const QString& texte, QFont f, Qt::Alignment a) {
        while (QFontMetricsF(f, p_.device()).horizontalAdvance(texte) > boite.width() && f.pointSizeF() > 5)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        p_.setFont(f);
        // Absolute: left means left, also when the painter lays out right to left.
        p_.drawText(boite, static_cast<int>(a | Qt::AlignVCenter | Qt::AlignAbsolute), texte);
    }
    Qt::Alignment debut() const { return rtl_ ? Qt::AlignRight : Qt::AlignLeft; }
    double k() const { return k_; }
    QPainter& peintre() { return p_; }

private:
    QPainter& p_;
    double k_;
    bool rtl_;
};

void dessinerCarte(QPainter& p, const CarteVectorielle& c, const QRectF& cadre,
                   const std::vector<std::int32_t>& numeros, double k) {
    const double s = std::min(cadre.width() / c.largeur, cadre.height() / c.hauteur);  // device px per map px
    const QPointF o(cadre.center().x() - c.largeur * s / 2, cadre.top());
    auto pt = [&](PointCarte m) { return QPointF(o.x() + m.x * s, o.y() + m.y * s); };
    QPainterPath traits;
    for (const TraceWilaya& w : c.wilayas) {
        for (const auto& b : w.boucles) {
            traits.moveTo(pt(b[0]));
            for (std::size_t i = 1; i < b.size(); ++i) traits.lineTo(pt(b[i]));
            traits.closeSubpath();
        }
        for (const auto& l : w.ouverts) {
            traits.moveTo(pt(l[0]));
            for (std::size_t i = 1; i < l.size(); ++i) traits.lineTo(pt(l[i]));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 0.25 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(traits);

    // The generator's font size is in map pixels.
    const QFont f = police(c.tailleNumero * s / k / kMmParPoint, true);
    p.setFont(f);
    const double rayon = c.tailleNumero * 0.75 * s;
    for (std::int32_t r : numeros) {
        const NumeroCarte& n = c.numeros.at(static_cast<std::size_t>(r));
        const QPointF e = pt(n.etiquette);
        if (n.renvoi) {
            const QPointF a = pt(n.point);
            const QPointF d = e - a;
            const double l = std::hypot(d.x(), d.y());
            p.setPen(QPen(Qt::black, 0.15 * k));
            if (l > rayon) p.drawLine(a, e - d / l * rayon);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(a, 1.0 * s, 1.0 * s);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(e.x() - 2 * rayon, e.y() - rayon, 4 * rayon, 2 * rayon), Qt::AlignCenter,
                   QString::number(r + 1));
    }
}

}  // namespace

const CarteVectorielle& carteVectorielle(Edition edition) {
    static std::map<Edition, CarteVectorielle> cartes;
    auto it = cartes.find(edition);
    if (it != cartes.end()) return it->second;
    QString nom = QString::fromUtf8(donneesEdition(edition).carte.data(),
                                    static_cast<qsizetype>(donneesEdition(edition).carte.size()));
    nom.replace(QStringLiteral(".bmp"), QStringLiteral(".svg"));
    QFile f(QStringLiteral(":/vecteurs/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(remplir(texte(T::FichesErreurCarte), {nom.toStdString()}));
    const QByteArray octets = f.readAll();
    try {
        return cartes.emplace(edition, lireCarteVectorielle(std::string_view(octets.constData(), octets.size())))
            .first->second;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(remplir(texte(T::FichesErreurCarte), {e.what()}));
    }
}

void dessinerFiche(QPainter& peintre, const ContenuFiche& fiche, const CarteVectorielle& carte, double k) {
    const bool rtl = fiche.sens == Sens::DroiteAGauche;
    Page page(peintre, k, rtl);
    peintre.save();
    peintre.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::black);
    const double largeur = kLargeurA4 - 2 * kMargeFiche;
    double y = kMargeFiche;

    page.ecrire(page.logique(0, y, largeur, 9), q(fiche.titre), police(15, true), page.debut());
    y += 10;
    if (!fiche.nomClasse.empty()) {
        page.ecrire(page.logique(0, y, largeur, 8), q(fiche.nomClasse), police(11), page.debut());
        y += 9;
    }
    page.ecrire(page.logique(0, y, largeur, 6), q(fiche.consigne), police(10, false, true), page.debut());
    y += 9;

    // The list below the map: its columns and rows, millimetres.
    const int n = static_cast<int>(fiche.liste.size());
    int colonnes = 0, lignes = 0;
    double hauteurLigne = 0, taille = 0;
    if (n > 0) {
        colonnes = fiche.corrige ? (n <= 20 ? 2 : 3) : (n <= 10 ? 2 : n <= 20 ? 3 : 4);
        lignes = (n + colonnes - 1) / colonnes + (fiche.corrige ? 1 : 0);
        const bool serre = n > 20;
        hauteurLigne = serre ? 4.5 : 6.5;
        taille = serre ? (fiche.corrige ? 8 : 9.5) : 11;
    }
    const double basListe = kHauteurA4 - kMargeFiche - 8;
    const double hauteurListe = lignes * hauteurLigne + (n > 0 ? 4 : 0);
    const QRectF cadreCarte = page.mm(kMargeFiche, y, largeur, basListe - hauteurListe - y);
    dessinerCarte(peintre, carte, cadreCarte, fiche.numerosSurCarte, k);
    const double hauteurCarte =
        std::min(cadreCarte.width() / carte.largeur, cadreCarte.height() / carte.hauteur) * carte.hauteur / k;
    y += hauteurCarte + 4;

    if (n > 0 && !fiche.corrige) {
        // Names to place: row after row, in the series' order as one reads.
        const double lc = largeur / colonnes;
        for (int i = 0; i < n; ++i) {
            const LigneFiche& l = fiche.liste[static_cast<std::size_t>(i)];
            const double x = (i % colonnes) * lc, yl = y + (i / colonnes) * hauteurLigne;
            page.ecrire(page.logique(x, yl, 9, hauteurLigne), QString::number(l.numero), police(taille, true),
                        page.debut());
            page.ecrire(page.logique(x + 9, yl, lc - 11, hauteurLigne), q(l.nom), police(taille), page.debut());
        }
    } else if (n > 0) {
        // The key: by number, column after column.
        const double lc = largeur / colonnes;
        const int parColonne = (n + colonnes - 1) / colonnes;
        for (int c = 0; c < colonnes; ++c) {
            const double x = c * lc;
            double yl = y;
            // Number, the sheet's script, then the other one.
            const double ln = 9, lf = (lc - ln - 2) * 0.55, la = lc - ln - 2 - lf;
            {
                const QFont g = police(taille, true);
                page.ecrire(page.logique(x, yl, ln, hauteurLigne), q(fiche.colonneNumero), g, page.debut());
                page.ecrire(page.logique(x + ln, yl, rtl ? la : lf, hauteurLigne),
                            q(rtl ? fiche.colonneArabe : fiche.colonneFrancais), g, page.debut());
                page.ecrire(page.logique(x + ln + (rtl ? la : lf), yl, rtl ? lf : la, hauteurLigne),
                            q(rtl ? fiche.colonneFrancais : fiche.colonneArabe), g, page.debut());
                yl += hauteurLigne;
            }
            for (int i = c * parColonne; i < std::min(n, (c + 1) * parColonne); ++i) {
                const LigneFiche& l = fiche.liste[static_cast<std::size_t>(i)];
                const QString numero = QString::number(l.numero);
                {
                    page.ecrire(page.logique(x, yl, ln, hauteurLigne), numero, police(taille, true), page.debut());
                    // Each script aligned as it is read.
                    const QRectF bf = page.logique(x + ln + (rtl ? la : 0), yl, lf, hauteurLigne);
                    const QRectF ba = page.logique(x + ln + (rtl ? 0 : lf), yl, la, hauteurLigne);
                    page.ecrire(bf, q(l.francais), police(taille), Qt::AlignLeft);
                    page.ecrire(ba, q(l.arabe), police(taille), Qt::AlignRight);
                    if (i % 2 == 1) {
                        peintre.setPen(QPen(Qt::gray, 0.1 * k));
                        peintre.drawLine(page.logique(x, yl + hauteurLigne, lc - 2, 0).topLeft(),
                                         page.logique(x, yl + hauteurLigne, lc - 2, 0).topRight());
                        peintre.setPen(Qt::black);
                    }
                }
                yl += hauteurLigne;
            }
        }
    }
    page.ecrire(page.mm(kMargeFiche, kHauteurA4 - kMargeFiche - 5, largeur, 5), q(fiche.pied), police(8),
                Qt::AlignHCenter);
    peintre.restore();
}

// Painted in memory, then written whole: a full disk or a kill leaves the old file, or none.
void ecrireFichePdf(const DemandeFiche& demande, const QString& chemin) {
    const ContenuFiche fiche = composerFiche(demande);
    const CarteVectorielle& carte = carteVectorielle(demande.edition);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("Zarkane"));
        pdf.setTitle(q(fiche.titre));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        constexpr int kDpi = 1200;
        pdf.setResolution(kDpi);
        QPainter p;
        if (!p.begin(&pdf))
            throw std::runtime_error(remplir(texte(T::FichesErreurEcriture), {chemin.toStdString(), "QPdfWriter"}));
        dessinerFiche(p, fiche, carte, kDpi / 25.4);
        p.end();
    }
    const QByteArray& octets = tampon.data();
    try {
        ecrireFichierEntier(QFile::encodeName(chemin).toStdString(),
                            std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    } catch (const ErreurFichier& e) {
        throw std::runtime_error(remplir(texte(T::FichesErreurEcriture), {chemin.toStdString(), e.what()}));
    }
}

QImage apercuFiche(const DemandeFiche& demande, int largeur) {
    const ContenuFiche fiche = composerFiche(demande);
    const double k = largeur / kLargeurA4;
    QImage image(largeur, static_cast<int>(std::lround(kHauteurA4 * k)), QImage::Format_RGB32);
    image.fill(Qt::white);
    // So that point sizes match the millimetres drawn.
    image.setDotsPerMeterX(static_cast<int>(std::lround(k * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(k * 1000)));
    QPainter p(&image);
    dessinerFiche(p, fiche, carteVectorielle(demande.edition), k);
    return image;
}

QString nomDeFichier(const DemandeFiche& d) {
    static const std::array<const char*, 3> genres{"muette", "placer", "corrige"};
    QString nom = QStringLiteral("fiche-%1-%2").arg(donneesEdition(d.edition).nombre).arg(
        QString::fromLatin1(genres[static_cast<std::size_t>(d.genre)]));
    if (d.genre != GenreFiche::CarteMuette) {
        nom += d.noms == kTousLesNoms ? QStringLiteral("-tous") : QStringLiteral("-%1").arg(d.noms);
        nom += QStringLiteral("-serie-%1").arg(d.serie);
    }
    nom += QStringLiteral("-") + QString::fromLatin1(d.langue.data(), static_cast<qsizetype>(d.langue.size()));
    return nom + QStringLiteral(".pdf");
}

}  // namespace zarkane
