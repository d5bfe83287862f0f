#pragma once

#include <QImage>
#include <QString>

namespace zarkane::art {

// Writes an indexed picture as an uncompressed Windows BMP with a 4-bit (16 colours) or
// 8-bit (256 colours) palette. Throws std::runtime_error when the file cannot be written.
void ecrireBmp(const QImage& indexee, int bitsParPixel, const QString& fichier);

}  // namespace zarkane::art
