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

void dessinerCarte(QPainter& p, const CarteVectorielle& c, const CarteFiche& f, double k) {
    // Device pixels from the room itself, rounded as the room's own millimetres are.
    const QRectF place(f.xPlace * k, f.yPlace * k, f.largeurPlace * k, f.hauteurPlace * k);
    const double s = std::min(place.width() / c.largeur, place.height() / c.hauteur);  // device px per map px
    const QPointF o(place.center().x() - c.largeur * s / 2, place.top());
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
    p.setPen(QPen(Qt::black, f.trait * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(traits);

    p.setFont(police(f.police));
    const double rayon = f.demiHauteurNumero * k;
    for (const NumeroFiche& n : f.numeros) {
        const QPointF e(n.x * k, n.y * k);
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
        p.drawText(QRectF(e.x() - 2 * rayon, e.y() - rayon, 4 * rayon, 2 * rayon), Qt::AlignCenter,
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
    for (const ElementFiche& e : page.elements) {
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
    const QByteArray& octets = tampon.data();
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
