/*
 * Renders a text to a one-bit mask cropped to its ink. rendre gets the font family from
 * famillePour, checks that the font has the characters, draws in black on an oversized white
 * image, then measures the dark pixels and copies them, turned if asked. Family names are cached
 * by path for the whole process, shared by all Lettrage objects.
 */
#include "Lettrage.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <map>
#include <stdexcept>

namespace zarkane::mapgen {

namespace {

// Registers the font file with Qt on first use and returns its first family name; later calls with
// the same path answer from the cache. Failures throw before anything is cached.
QString famillePour(const std::string& chemin, const std::string& paquet) {
    static std::map<std::string, QString> chargees;
    if (auto it = chargees.find(chemin); it != chargees.end()) return it->second;
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(chemin));
    if (id < 0)
        throw std::runtime_error("Police introuvable ou illisible : " + chemin + " (paquet Debian " + paquet + ")");
    const QStringList familles = QFontDatabase::applicationFontFamilies(id);
    if (familles.isEmpty()) throw std::runtime_error("Police sans famille : " + chemin);
    return chargees[chemin] = familles.front();
}

}  // namespace

Lettrage::Lettrage(std::string dossierPolices, std::string paquet)
    : dossier_(std::move(dossierPolices)), paquet_(std::move(paquet)) {}

Masque Lettrage::rendre(const std::string& texte, const std::string& fichier, int taillePixels, bool vertical) const {
    const std::string chemin = dossier_ + "/" + fichier;
    QFont police(famillePour(chemin, paquet_));
    police.setPixelSize(taillePixels);
    police.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    police.setHintingPreference(QFont::PreferFullHinting);
    const QString t = QString::fromUtf8(texte.c_str());
    // The family name alone does not say which style is wanted, so the file name decides.
    police.setBold(fichier.find("Bold") != std::string::npos);
    police.setItalic(fichier.find("Italic") != std::string::npos);
    // Font merging is off: a character missing from the font would come out as a box.
    const QFontMetrics metriques(police);
    // Goes through whole code points, not UTF-16 units, so a character stored as a surrogate pair
    // is looked up once.
    for (const char32_t c : t.toStdU32String())
        if (c != U'\n' && c != U' ' && !metriques.inFontUcs4(c))
            throw std::runtime_error("La police " + chemin + " n'a pas de glyphe pour un caractère de « " + texte +
                                     " »");

    const int lignes = static_cast<int>(t.count(QLatin1Char('\n'))) + 1;
    // Room for the text before cropping: two characters on one line at 10 pixels get an image 60
    // wide and 40 high. Line breaks count as characters too, which only adds margin.
    const int w = taillePixels * (static_cast<int>(t.size()) + 4);
    const int h = taillePixels * 2 * (lignes + 1);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(police);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, t);
    }

    // The box starts inverted, so x1 is still -1 when no dark pixel was found, as with a text of
    // spaces.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) throw std::runtime_error("Inscription vide : " + texte);
    const int mw = x1 - x0 + 1, mh = y1 - y0 + 1;
    // A quarter turn swaps width and height. With mw = 3, ink column 0 lands in row 2 and column 2
    // in row 0.
    Masque m = vertical ? Masque(mh, mw, 0) : Masque(mw, mh, 0);
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            if (qGray(image.pixel(x0 + x, y0 + y)) >= 128) continue;
            // Turned a quarter left: the first letter ends up at the bottom.
            if (vertical)
                m(y, mw - 1 - x) = 1;
            else
                m(x, y) = 1;
        }
    return m;
}

}  // namespace zarkane::mapgen
