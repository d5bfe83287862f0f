/*
 * Builds an uncompressed BMP in memory from an indexed QImage: headers, full palette, then pixel
 * rows from the bottom up. mot16 and mot32 append the numeric fields to one buffer, which goes to
 * disk only once complete, so a refused picture never touches the file.
 */
#include "Bmp.h"

#include <QFile>

#include <stdexcept>

namespace zarkane::art {

namespace {

void mot16(QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }

// Low byte first, as BMP wants: 3780 (0x0EC4) becomes C4 0E 00 00.
void mot32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}

}  // namespace

void ecrireBmp(const QImage& indexee, int bitsParPixel, const QString& fichier) {
    if (indexee.format() != QImage::Format_Indexed8 || (bitsParPixel != 4 && bitsParPixel != 8) ||
        indexee.colorCount() > (1 << bitsParPixel))
        throw std::runtime_error("not an indexed picture that fits the palette size");

    const int largeur = indexee.width(), hauteur = indexee.height();
    const int couleurs = 1 << bitsParPixel;
    // 130 pixels at 4 bits make 520 bits, rounded up to 17 words of 32 bits: 68 bytes.
    const int octetsLigne = ((largeur * bitsParPixel + 31) / 32) * 4;  // rows padded to 4 bytes
    const quint32 debutPixels = 14 + 40 + 4 * couleurs;
    const quint32 taillePixels = quint32(octetsLigne * hauteur);

    QByteArray b;
    b.append("BM");
    mot32(b, debutPixels + taillePixels);
    mot32(b, 0);
    mot32(b, debutPixels);
    mot32(b, 40);  // BITMAPINFOHEADER
    mot32(b, quint32(largeur));
    mot32(b, quint32(hauteur));  // positive: rows stored bottom-up
    mot16(b, 1);
    mot16(b, quint16(bitsParPixel));
    mot32(b, 0);  // BI_RGB
    mot32(b, taillePixels);
    mot32(b, 3780);  // 96 dots per inch, in dots per metre
    mot32(b, 3780);
    mot32(b, quint32(couleurs));
    mot32(b, 0);
    // The offset and colour count above assume a full palette, so missing entries are filled with
    // black.
    for (int i = 0; i < couleurs; ++i) {
        const QRgb c = i < indexee.colorCount() ? indexee.color(i) : qRgb(0, 0, 0);
        b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    }
    for (int y = hauteur - 1; y >= 0; --y) {
        const uchar* ligne = indexee.constScanLine(y);
        QByteArray rangee(octetsLigne, '\0');
        for (int x = 0; x < largeur; ++x) {
            // At 4 bits two pixels share a byte, the even x in the high half: indices 3 and 10
            // give 0x3A.
            if (bitsParPixel == 8)
                rangee[x] = char(ligne[x]);
            else
                rangee[x / 2] = char(rangee[x / 2] | (x % 2 == 0 ? ligne[x] << 4 : ligne[x]));
        }
        b.append(rangee);
    }

    QFile f(fichier);
    // A short write counts as a failure too.
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size())
        throw std::runtime_error("cannot write " + fichier.toStdString());
}

}  // namespace zarkane::art
