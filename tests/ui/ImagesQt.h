#pragma once

// Map pictures between Qt's images and the atlas's bitmaps, for comparing what is drawn.

#include "atlas/Bitmap.h"

#include <QImage>

namespace zarkane::test {

inline Bitmap versBitmap(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Bitmap b(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* l = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) b.setPixel(x, y, {l[3 * x], l[3 * x + 1], l[3 * x + 2]});
    }
    return b;
}

inline QImage versQImage(const Bitmap& b) {
    return QImage(b.donnees(), b.largeur(), b.hauteur(), static_cast<qsizetype>(b.octetsParLigne()),
                  QImage::Format_RGB888)
        .copy();
}

}  // namespace zarkane::test
