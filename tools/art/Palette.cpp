/*
 * Turns a picture into an indexed one with a small palette. It counts the pixels of each colour,
 * splits the colours into boxes whose means join the imposed colours, then moves those means
 * towards the pixels nearest to them. Work is done on distinct colours weighted by their counts,
 * and pixels are visited again only to write their indices.
 */
#include "Palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace zarkane::art {

namespace {

struct Teinte {
    std::array<int, 3> c;  // red, green, blue, 0..255
    qint64 nombre;         // pixels of this colour
};

// Squared distance, weighted roughly by the eye's sensitivity to each channel.
qint64 ecart(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    const qint64 r = a[0] - b[0], g = a[1] - b[1], bl = a[2] - b[2];
    // A gap of 10 costs 400 in green but 200 in blue. The root is not needed, since distances are
    // only compared.
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

std::array<int, 3> composantes(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

struct Boite {
    std::vector<Teinte> teintes;
    int axe = 0;       // channel of widest range
    qint64 poids = 0;  // range squared times pixel count: which box to split first
    // Must run again whenever `teintes` changes, because the split relies on `axe` and `poids`.
    void mesurer() {
        std::array<int, 3> bas{255, 255, 255}, haut{0, 0, 0};
        qint64 n = 0;
        for (const Teinte& t : teintes) {
            for (int k = 0; k < 3; ++k) {
                bas[k] = std::min(bas[k], t.c[k]);
                haut[k] = std::max(haut[k], t.c[k]);
            }
            n += t.nombre;
        }
        axe = 0;
        for (int k = 1; k < 3; ++k)
            if (haut[k] - bas[k] > haut[axe] - bas[axe]) axe = k;
        const qint64 etendue = haut[axe] - bas[axe];
        // A box with fewer than two colours cannot be split, so it gets -1. Otherwise a range of
        // 10 over 50 pixels weighs 5000.
        poids = teintes.size() < 2 ? -1 : etendue * etendue * n;
    }
};

// Mean weighted by pixel count; adding n / 2 rounds to nearest, so one pixel at 10 and three at 13
// give 51 / 4 = 12. The list must not be empty, or the division is by zero.
std::array<int, 3> moyenne(const std::vector<Teinte>& teintes) {
    std::array<qint64, 3> somme{};
    qint64 n = 0;
    for (const Teinte& t : teintes) {
        for (int k = 0; k < 3; ++k) somme[k] += t.c[k] * t.nombre;
        n += t.nombre;
    }
    return {int((somme[0] + n / 2) / n), int((somme[1] + n / 2) / n), int((somme[2] + n / 2) / n)};
}

}  // namespace

QImage reduireCouleurs(const QImage& image, int taille, const QList<QRgb>& imposees) {
    // The upper limit is 256 because each output pixel is a one-byte index.
    if (taille < 2 || taille > 256 || imposees.size() > taille)
        throw std::invalid_argument("palette size out of range");

    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> histogramme;
    for (int y = 0; y < source.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        // The top byte of an RGB32 pixel carries no colour, so it is forced to opaque to keep one
        // key per colour.
        for (int x = 0; x < source.width(); ++x) ++histogramme[ligne[x] | 0xff000000u];
    }
    std::vector<Teinte> teintes;
    for (auto it = histogramme.cbegin(); it != histogramme.cend(); ++it)
        teintes.push_back({composantes(it.key()), it.value()});
    // Fixed order, so that the result does not depend on the hash's order.
    std::sort(teintes.begin(), teintes.end(), [](const Teinte& a, const Teinte& b) { return a.c < b.c; });

    std::vector<std::array<int, 3>> palette;
    for (QRgb c : imposees) palette.push_back(composantes(c));
    const std::size_t libres = std::size_t(taille) - palette.size();

    // Median cut over the colours the imposed ones do not already match exactly.
    std::vector<Teinte> restantes;
    for (const Teinte& t : teintes)
        if (std::find(palette.begin(), palette.end(), t.c) == palette.end()) restantes.push_back(t);
    std::vector<Boite> boites;
    if (!restantes.empty() && libres > 0) {
        boites.push_back({restantes});
        boites.back().mesurer();
    }
    while (boites.size() < libres) {
        auto plus = std::max_element(boites.begin(), boites.end(),
                                     [](const Boite& a, const Boite& b) { return a.poids < b.poids; });
        if (plus->poids < 0) break;
        Boite& b = *plus;
        const int axe = b.axe;
        // Ties on the axis are broken by the whole colour, which keeps the cut reproducible.
        std::sort(b.teintes.begin(), b.teintes.end(), [axe](const Teinte& p, const Teinte& q) {
            return p.c[axe] != q.c[axe] ? p.c[axe] < q.c[axe] : p.c < q.c;
        });
        qint64 total = 0;
        for (const Teinte& t : b.teintes) total += t.nombre;
        qint64 cumul = 0;
        std::size_t coupe = 1;
        // Cuts where the count reaches half the pixels, stopping before the last colour so that
        // both sides keep at least one. Counts 5, 1, 1, 1 cut after the first colour; 1, 1, 6 cut
        // after the second.
        for (std::size_t i = 0; i + 1 < b.teintes.size(); ++i) {
            cumul += b.teintes[i].nombre;
            coupe = i + 1;
            if (2 * cumul >= total) break;
        }
        Boite haute{std::vector<Teinte>(b.teintes.begin() + std::ptrdiff_t(coupe), b.teintes.end())};
        b.teintes.resize(coupe);
        b.mesurer();
        haute.mesurer();
        // This may move the boxes in memory, so `b` must not be used afterwards.
        boites.push_back(std::move(haute));
    }
    const std::size_t premierLibre = palette.size();
    for (const Boite& b : boites) palette.push_back(moyenne(b.teintes));

    // Reads the palette by reference and so follows its changes. On equal distance the lowest
    // index wins, which favours imposed colours.
    auto plusProche = [&palette](const std::array<int, 3>& c) {
        std::size_t meilleur = 0;
        qint64 min = std::numeric_limits<qint64>::max();
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const qint64 d = ecart(c, palette[i]);
            if (d < min) {
                min = d;
                meilleur = i;
            }
        }
        return meilleur;
    };

    // K-means: the imposed colours stay, the free ones move to the mean of their pixels.
    for (int tour = 0; tour < 12; ++tour) {
        // Groups are completed before any entry moves, so a round compares all colours with the
        // same palette.
        std::vector<std::vector<Teinte>> groupes(palette.size());
        for (const Teinte& t : teintes) groupes[plusProche(t.c)].push_back(t);
        bool change = false;
        for (std::size_t i = premierLibre; i < palette.size(); ++i) {
            // An entry that attracted no colour stays as it is; it has no mean to compute.
            if (groupes[i].empty()) continue;
            const auto m = moyenne(groupes[i]);
            change = change || m != palette[i];
            palette[i] = m;
        }
        if (!change) break;
    }

    QImage resultat(source.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const auto& c : palette) table.push_back(qRgb(c[0], c[1], c[2]));
    resultat.setColorTable(table);
    // Remembers the index found for a colour, so the palette is searched once per distinct colour
    // rather than once per pixel.
    QHash<QRgb, uchar> index;
    for (int y = 0; y < source.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* sortie = resultat.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = ligne[x] | 0xff000000u;
            auto it = index.constFind(c);
            if (it == index.cend()) it = index.insert(c, uchar(plusProche(composantes(c))));
            sortie[x] = it.value();
        }
    }
    return resultat;
}

}  // namespace zarkane::art
