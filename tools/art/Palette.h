#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace zarkane::art {

// Reduces an opaque picture to an indexed one of at most `taille` colours: the colours of
// `imposees` first, the others chosen by median cut and refined by k-means. Each pixel
// takes the nearest colour (no dithering), so flat areas and edges stay clean.
QImage reduireCouleurs(const QImage& image, int taille, const QList<QRgb>& imposees = {});

}  // namespace zarkane::art
