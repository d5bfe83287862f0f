#include "DessinFiche.h"

#include "disque/EcritureSure.h"

#include <QBuffer>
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
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace zarkane {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QFont police(const Police& p) {
    QFont f;
    // Latin letters and digits from the first, Arabic from the second (Debian's
    // fonts-liberation and fonts-noto-core).
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic")});
    f.setPointSizeF(p.points);
    f.setBold(p.gras);
    f.setItalic(p.italique);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Widths as this device's fonts give them; the device's dpi is 25.4·k.
class MesureQt : public MesureTexte {
public:
    MesureQt(QPaintDevice* device, double k) : device_(device), k_(k) {}
    double largeur(std::string_view texte, const Police& p) const override {
        return QFontMetricsF(police(p), device_)
                   .horizontalAdvance(QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()))) /
               k_;
    }

private:
    QPaintDevice* device_;
    double k_;
};

// The outlines, a map pixel m landing at o + m·s device pixels.
void dessinerTraits(QPainter& p, const CarteVectorielle& c, QPointF o, double s, double largeur) {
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
    p.setPen(QPen(Qt::black, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(traits);
}

void dessinerCarte(QPainter& p, const CarteVectorielle& c, const CarteFiche& f, double k) {
    dessinerTraits(p, c, QPointF(f.x0 * k, f.y0 * k), f.echelle * k, f.trait * k);
    for (const EncartFiche& e : f.encarts) {
        const QRectF boite(e.x * k, e.y * k, e.largeur * k, e.hauteur * k);
        p.save();
        p.setClipRect(boite);
        dessinerTraits(p, c, QPointF(e.x0 * k, e.y0 * k), e.echelle * k, f.trait * k);
        p.restore();
        // The inset's frame, and the same part framed on the map it enlarges.
        const bool principale = e.sur < 0;
        const EncartFiche* sur = principale ? nullptr : &f.encarts.at(static_cast<std::size_t>(e.sur));
        const double x0 = principale ? f.x0 : sur->x0, y0 = principale ? f.y0 : sur->y0;
        const double s = principale ? f.echelle : sur->echelle;
        p.setPen(QPen(Qt::black, e.traitCadre * k));
        p.setBrush(Qt::NoBrush);
        p.drawRect(boite);
        p.drawRect(
            QRectF((x0 + e.cadreX * s) * k, (y0 + e.cadreY * s) * k, e.cadreLargeur * s * k, e.cadreHauteur * s * k));
    }

    p.setFont(police(f.police));
    const double rayon = f.demiHauteurNumero * k;
    for (const NumeroFiche& n : f.numeros) {
        const QPointF centre(n.x * k, n.y * k);
        if (n.renvoi) {
            const QPointF a(n.pointX * k, n.pointY * k);
            p.setPen(QPen(Qt::black, f.traitRenvoi * k));
            if (n.trait) p.drawLine(a, QPointF(n.finX * k, n.finY * k));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(a, f.rayonPoint * k, f.rayonPoint * k);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(centre.x() - 2 * rayon, centre.y() - rayon, 4 * rayon, 2 * rayon), Qt::AlignCenter,
                   QString::number(n.numero));
    }
}

Qt::Alignment alignement(Alignement a) {
    switch (a) {
    case Alignement::Gauche: return Qt::AlignLeft;
    case Alignement::Droite: return Qt::AlignRight;
    case Alignement::Centre: break;
    }
    return Qt::AlignHCenter;
}

// The letters a PDF's text gives back: Qt maps each glyph of a joined Arabic word to the
// presentation form the font's table names it by (U+FExx), which a search or a copy does not
// find; each such form becomes its letters (NFKC: U+FEDF → U+0644, U+FEFB → lam, alef). The
// ToUnicode maps are plain text in the arrays Qt writes ("<0001> <0014> [<0648> <FEFB> …]");
// each keeps its length, the spaces between entries giving room to longer ones, so that no
// object moves. A map that would grow is left as it is.
QByteArray lettresExtractibles(const QByteArray& pdf) {
    QByteArray r = pdf;
    const QByteArray debut = "begincmap", fin = "endcmap";
    for (qsizetype i = r.indexOf(debut); i >= 0; i = r.indexOf(debut, i + 1)) {
        const qsizetype j = r.indexOf(fin, i);
        if (j < 0) break;
        const QByteArray avant = r.mid(i, j - i);
        QByteArray apres;
        bool change = false;
        for (qsizetype k = 0; k < avant.size();) {
            const qsizetype a = avant.indexOf('<', k);
            const qsizetype b = a < 0 ? -1 : avant.indexOf('>', a);
            if (a < 0 || b < 0) {
                apres += avant.mid(k);
                break;
            }
            apres += avant.mid(k, a - k);
            const QByteArray hex = avant.mid(a + 1, b - a - 1);
            QString texte;
            for (qsizetype h = 0; h + 4 <= hex.size(); h += 4) texte += QChar(hex.mid(h, 4).toUShort(nullptr, 16));
            const bool forme = std::any_of(texte.begin(), texte.end(), [](QChar c) {
                return (c.unicode() >= 0xFB50 && c.unicode() <= 0xFDFF) ||
                       (c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFF);
            });
            if (hex.size() % 4 == 0 && forme) {
                QString lettres = texte.normalized(QString::NormalizationForm_KC);
                // A ligature's letters in the order it is drawn (lam-alef: alef, lam): a reader
                // that puts a right-to-left line back in reading order turns each glyph's
                // letters round with it (poppler's pdftotext, Chromium's own PDFs likewise).
                if (lettres.size() > 1 && lettres.isRightToLeft()) std::reverse(lettres.begin(), lettres.end());
                QByteArray nouveau;
                for (QChar c : lettres) nouveau += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
                apres += '<' + nouveau + '>';
                change = true;
            } else {
                apres += avant.mid(a, b - a + 1);
            }
            k = b + 1;
        }
        if (!change) continue;
        // Room from the spaces between two entries ("> <"), then spaces to make up the length.
        for (qsizetype k = apres.indexOf("> <"); apres.size() > avant.size() && k >= 0; k = apres.indexOf("> <", k))
            apres.remove(k + 1, 1);
        if (apres.size() > avant.size()) continue;
        apres += QByteArray(avant.size() - apres.size(), ' ');
        r.replace(i, avant.size(), apres);
    }
    return r;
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
    const PageFiche page = mettreEnPage(fiche, carte, MesureQt(peintre.device(), k));
    const bool rtl = page.sens == Sens::DroiteAGauche;
    peintre.save();
    peintre.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::black);
    // A printer or a PDF takes every page; a picture, the first.
    auto* pages = dynamic_cast<QPagedPaintDevice*>(peintre.device());
    std::int32_t courante = 0;
    for (const ElementFiche& e : page.elements) {
        if (e.page != courante) {
            if (!pages) break;
            pages->newPage();
            courante = e.page;
        }
        if (e.genre == ElementFiche::Genre::Carte) {
            dessinerCarte(peintre, carte, page.carte, k);
            continue;
        }
        if (e.genre == ElementFiche::Genre::Trait) {
            const TraitFiche& t = e.trait;
            const QRectF r(t.x * k, t.y * k, t.longueur * k, 0);
            peintre.setPen(QPen(t.gris ? Qt::gray : Qt::black, t.epaisseur * k));
            peintre.drawLine(r.topLeft(), r.topRight());
            peintre.setPen(Qt::black);
            continue;
        }
        const TexteFiche& t = e.texte;
        peintre.setFont(police(t.police));
        // Absolute: left means left, also when the painter lays out right to left.
        peintre.drawText(QRectF(t.x * k, t.y * k, t.largeur * k, t.hauteur * k),
                         static_cast<int>(alignement(t.alignement) | Qt::AlignVCenter | Qt::AlignAbsolute), q(t.texte));
    }
    peintre.restore();
}

// Painted in memory, then written whole: a full disk or a kill leaves the old file, or none.
void ecrirePdf(const QString& chemin, const std::string& titre,
               const std::function<void(QPainter&, QPdfWriter&, double)>& dessiner) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("Zarkane"));
        pdf.setTitle(q(titre));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        constexpr int kDpi = 1200;
        pdf.setResolution(kDpi);
        QPainter p;
        if (!p.begin(&pdf))
            throw std::runtime_error(remplir(texte(T::FichesErreurEcriture), {chemin.toStdString(), "QPdfWriter"}));
        dessiner(p, pdf, kDpi / 25.4);
        p.end();
    }
    const QByteArray octets = lettresExtractibles(tampon.data());
    try {
        ecrireFichierEntier(QFile::encodeName(chemin).toStdString(),
                            std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    } catch (const ErreurFichier& e) {
        throw std::runtime_error(remplir(texte(T::FichesErreurEcriture), {chemin.toStdString(), e.what()}));
    }
}

void ecrireFichePdf(const DemandeFiche& demande, const QString& chemin) {
    const ContenuFiche fiche = composerFiche(demande);
    const CarteVectorielle& carte = carteVectorielle(demande.edition);
    ecrirePdf(chemin, fiche.titre, [&](QPainter& p, QPdfWriter&, double k) { dessinerFiche(p, fiche, carte, k); });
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
    QString nom = QStringLiteral("fiche-%1-%2")
                      .arg(donneesEdition(d.edition).nombre)
                      .arg(QString::fromLatin1(genres[static_cast<std::size_t>(d.genre)]));
    if (d.genre != GenreFiche::CarteMuette) {
        nom += d.noms == kTousLesNoms ? QStringLiteral("-tous") : QStringLiteral("-%1").arg(d.noms);
        nom += QStringLiteral("-serie-%1").arg(d.serie);
    }
    nom += QStringLiteral("-") + QString::fromLatin1(d.langue.data(), static_cast<qsizetype>(d.langue.size()));
    return nom + QStringLiteral(".pdf");
}

}  // namespace zarkane
