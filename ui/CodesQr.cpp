/*
 * Packs and unpacks bytes with zlib, draws a text as a QR code and reads the codes found in a
 * picture. The functions share no state and do not call one another. Packing reports failure as an
 * empty string, unpacking as nullopt.
 */
#include "CodesQr.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <zlib.h>

namespace zarkane {

std::string deflater(const std::string& octets) {
    // compressBound gives the worst case. taille goes in as the buffer's capacity and comes back
    // as the length written, hence the resize.
    uLongf taille = compressBound(static_cast<uLong>(octets.size()));
    std::string s(taille, '\0');
    if (compress2(reinterpret_cast<Bytef*>(s.data()), &taille, reinterpret_cast<const Bytef*>(octets.data()),
                  static_cast<uLong>(octets.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    s.resize(taille);
    return s;
}

std::optional<std::string> inflater(const std::string& deflate, std::size_t taille) {
    // By pieces, never past `taille`: a code's few kilobytes may claim to inflate to gigabytes.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflate.data()));
    z.avail_in = static_cast<uInt>(deflate.size());
    std::string sortie;
    char tampon[16384];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(tampon);
        z.avail_out = sizeof tampon;
        r = inflate(&z, Z_NO_FLUSH);
        sortie.append(tampon, sizeof tampon - z.avail_out);
        // Checked after each piece, so sortie passes the limit by at most one buffer, 16384 bytes,
        // before the loop ends.
        if (sortie.size() > taille) r = Z_MEM_ERROR;
        // With the input used up and room left in tampon, nothing more can come; a full tampon may
        // still hide pending output, so the loop goes on.
        if (r == Z_BUF_ERROR || (r == Z_OK && z.avail_in == 0 && z.avail_out != 0)) r = Z_DATA_ERROR;  // cut short
    }
    inflateEnd(&z);
    // Bytes left over after the stream's end also refuse the whole input.
    if (r != Z_STREAM_END || z.avail_in != 0) return std::nullopt;
    return sortie;
}

QImage imageCodeQr(const std::string& texte, int module) {
    // zxing's levels 0–8: 3 and 4 are M. A quiet zone of 4 modules, as QR codes need.
    const ZXing::BitMatrix m =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setEccLevel(4).setMargin(0).encode(texte, 0, 0);
    // A code 21 modules wide at 4 pixels a module gives (21 + 8) * 4 = 116 pixels a side.
    const int bord = 4;
    QImage image((m.width() + 2 * bord) * module, (m.height() + 2 * bord) * module, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.get(x, y))
                for (int dy = 0; dy < module; ++dy) {
                    uchar* ligne = image.scanLine((y + bord) * module + dy);
                    std::fill_n(ligne + (x + bord) * module, module, uchar(0));
                }
    return image;
}

std::vector<std::string> lireCodesQr(const QImage& image) {
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels of gris, which must outlive the reading. QImage pads its rows,
    // so the stride is passed too.
    const ZXing::ImageView vue(gris.constBits(), gris.width(), gris.height(), ZXing::ImageFormat::Lum,
                               static_cast<int>(gris.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    std::vector<std::string> textes;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(vue, hints))
        if (r.isValid()) textes.emplace_back(r.bytes().begin(), r.bytes().end());
    return textes;
}

}  // namespace zarkane
