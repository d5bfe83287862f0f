// Draws the program's pictures into the folder given on the command line:
// logo.bmp (16 colours), sortie.bmp (256 colours), zarkane-<size>.png and the scalable
// zarkane.svg.
#include "Bmp.h"
#include "Dessins.h"
#include "Palette.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <exception>

// Exits with 2 on a wrong argument count, 1 when the font is absent or an exception reaches the
// handler, and 0 once all is written. Pictures are written one after another, so a failure midway
// leaves the earlier ones in the folder.
int main(int argc, char** argv) {
    // Must exist before the font query below, which needs Qt's GUI side. Its arguments() also
    // drops the options Qt consumed itself, so those don't upset the count.
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: zarkane_art <output folder>\n");
        return 2;
    }
    // Qt quietly substitutes another family for a missing font, so text drawn in it would change
    // from machine to machine.
    if (!QFontDatabase::families().contains("Liberation Sans")) {
        std::fprintf(stderr, "zarkane_art: the font Liberation Sans is missing (fonts-liberation)\n");
        return 1;
    }
    const QDir sortie(arguments[1]);
    try {
        using namespace zarkane::art;
        ecrireBmp(reduireCouleurs(dessinerLogo(), 16), 4, sortie.filePath("logo.bmp"));
        ecrireBmp(reduireCouleurs(dessinerSortie(), 256), 8, sortie.filePath("sortie.bmp"));
        for (int taille : {16, 32, 48, 64, 128, 256}) {
            const QString nom = sortie.filePath(QString("zarkane-%1.png").arg(taille));
            if (!dessinerIcone(taille).save(nom, "PNG")) throw std::runtime_error("cannot write " + nom.toStdString());
        }
        // Drawn on a 256-unit square, the size of the largest picture.
        QSvgGenerator svg;
        svg.setFileName(sortie.filePath("zarkane.svg"));
        svg.setSize(QSize(256, 256));
        svg.setViewBox(QRect(0, 0, 256, 256));
        svg.setTitle("Zarkane");
        QPainter peintre;
        if (!peintre.begin(&svg)) throw std::runtime_error("cannot write " + svg.fileName().toStdString());
        dessinerIconeVectorielle(peintre, 256);
        // Closes the painting while the generator still exists, which completes the SVG document.
        peintre.end();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zarkane_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
