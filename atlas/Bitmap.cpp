/*
 * Converts between the bytes of an uncompressed 24-bit BMP file and a top-down R, G, B buffer
 * without row padding. The reader checks the header fields it depends on before it creates the
 * picture, and each refusal leaves through one throwing helper. Reader and writer share the
 * little-endian helpers and the row-padding rule, and both flip the row order and swap the colour
 * bytes.
 */
#include "Bitmap.h"

#include <cstring>
#include <string>

namespace zarkane {

namespace {

constexpr std::size_t kEnteteFichier = 14;
constexpr std::size_t kEnteteInfo = 40;
// 14 + 40 = 54: the offset the writer puts its pixels at, and the smallest one the reader accepts.
constexpr std::size_t kDebutPixels = kEnteteFichier + kEnteteInfo;
constexpr std::int32_t kPixelsParMetre = 3780;  // 96 dpi

// Least significant byte first, whatever the host's order. Nothing is bounds-checked: the caller
// guarantees that i + 3 lies inside the data. Each byte is widened to unsigned before its shift,
// so a high top byte cannot reach a sign bit.
std::uint32_t lire32(std::span<const std::uint8_t> o, std::size_t i) {
    return static_cast<std::uint32_t>(o[i]) | static_cast<std::uint32_t>(o[i + 1]) << 8 |
           static_cast<std::uint32_t>(o[i + 2]) << 16 | static_cast<std::uint32_t>(o[i + 3]) << 24;
}

std::uint16_t lire16(std::span<const std::uint8_t> o, std::size_t i) {
    return static_cast<std::uint16_t>(o[i] | o[i + 1] << 8);
}

// The vector must already reach i + 3; nothing here makes it grow.
void ecrire32(std::vector<std::uint8_t>& o, std::size_t i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) o[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

void ecrire16(std::vector<std::uint8_t>& o, std::size_t i, std::uint16_t v) {
    o[i] = static_cast<std::uint8_t>(v);
    o[i + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Bytes of one stored row: 3 per pixel, padded to a multiple of 4.
std::size_t ligneStockee(std::uint32_t largeur) {
    // Adding 3 and then clearing the two low bits rounds up: width 3 gives 9 + 3 = 12, kept as 12;
    // width 4 gives 12 + 3 = 15, cut to 12; width 511 gives 1533 + 3 = 1536.
    return (static_cast<std::size_t>(largeur) * 3 + 3) & ~std::size_t{3};
}

// Never returns, so the code after a failed check can rely on the condition that was checked.
[[noreturn]] void refuser(const std::string& raison) { throw ErreurBitmap("Image bitmap incorrecte : " + raison); }

}  // namespace

Bitmap::Bitmap(int largeur, int hauteur, Rgb fond) {
    // Tested before any size is computed: at the limit, 16384 × 16384 × 3 is 805,306,368 bytes,
    // which still fits a 32-bit size.
    if (largeur <= 0 || hauteur <= 0 || largeur > kTailleMax || hauteur > kTailleMax)
        refuser("dimensions " + std::to_string(largeur) + " × " + std::to_string(hauteur) + " hors limites");
    largeur_ = largeur;
    hauteur_ = hauteur;
    // octetsParLigne() reads largeur_, so the members have to be set before this.
    const std::size_t taille = octetsParLigne() * static_cast<std::size_t>(hauteur);
    if (fond.r == fond.g && fond.g == fond.b) {
        octets_.assign(taille, fond.r);  // white, black, greys: one byte value
        return;
    }
    octets_.resize(taille);
    for (std::size_t i = 0; i < taille; i += 3) {
        octets_[i] = fond.r;
        octets_[i + 1] = fond.g;
        octets_[i + 2] = fond.b;
    }
}

// Rows follow each other without gaps: in a picture 511 wide, pixel (2, 1) starts at byte 1 × 1533
// + 2 × 3 = 1539.
Rgb Bitmap::pixel(int x, int y) const {
    const std::uint8_t* p =
        octets_.data() + static_cast<std::size_t>(y) * octetsParLigne() + static_cast<std::size_t>(x) * 3;
    return {p[0], p[1], p[2]};
}

void Bitmap::setPixel(int x, int y, Rgb c) {
    std::uint8_t* p = octets_.data() + static_cast<std::size_t>(y) * octetsParLigne() + static_cast<std::size_t>(x) * 3;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

Bitmap lireBmp(std::span<const std::uint8_t> f) {
    // This one test covers all the fixed-offset reads below, the last of which ends at byte 33.
    if (f.size() < kDebutPixels)
        refuser("fichier tronqué (" + std::to_string(f.size()) + " octets, en-têtes incomplets)");
    if (f[0] != 'B' || f[1] != 'M') refuser("signature « BM » absente");
    const std::uint32_t debut = lire32(f, 10);
    const std::uint32_t tailleInfo = lire32(f, 14);
    if (tailleInfo != kEnteteInfo)
        refuser("en-tête d'information de " + std::to_string(tailleInfo) + " octets (40 attendus)");
    const auto largeur = static_cast<std::int32_t>(lire32(f, 18));
    const auto hauteurBrute = static_cast<std::int32_t>(lire32(f, 22));
    const std::uint16_t plans = lire16(f, 26);
    const std::uint16_t bits = lire16(f, 28);
    const std::uint32_t compression = lire32(f, 30);
    if (plans != 1) refuser(std::to_string(plans) + " plans (1 attendu)");
    if (bits != 24) refuser(std::to_string(bits) + " bits par pixel (24 attendus)");
    if (compression != 0) refuser("image compressée (type " + std::to_string(compression) + ")");
    // A negative height means rows stored top-down.
    const bool basEnHaut = hauteurBrute > 0;
    // Widened to 64 bits before the sign changes, because -2147483648 has no positive 32-bit
    // counterpart; it becomes 2147483648 and the size limit below refuses it.
    const std::int64_t hauteur = basEnHaut ? std::int64_t{hauteurBrute} : -std::int64_t{hauteurBrute};
    if (largeur <= 0 || hauteur <= 0 || largeur > Bitmap::kTailleMax || hauteur > Bitmap::kTailleMax)
        refuser("dimensions " + std::to_string(largeur) + " × " + std::to_string(hauteur) + " hors limites (1 à " +
                std::to_string(Bitmap::kTailleMax) + " pixels de côté)");
    // An offset past the end must be refused here, or the unsigned subtraction f.size() - debut
    // below would wrap to a huge count and let the truncation test pass.
    if (debut < kDebutPixels || debut > f.size())
        refuser("début des pixels (" + std::to_string(debut) + ") hors du fichier");
    const std::size_t ligne = ligneStockee(static_cast<std::uint32_t>(largeur));
    const std::size_t besoin = ligne * static_cast<std::size_t>(hauteur);
    // The padding of the last row counts too: 3 × 2 pixels need 2 × 12 = 24 bytes. Extra bytes
    // after the rows are accepted and ignored.
    if (f.size() - debut < besoin)
        refuser("données de pixels tronquées (" + std::to_string(f.size() - debut) + " octets sur " +
                std::to_string(besoin) + ")");

    Bitmap image(largeur, static_cast<int>(hauteur));
    for (std::int64_t y = 0; y < hauteur; ++y) {
        // Bottom-up with 3 rows, picture row 0 comes from stored row 2 and row 2 from stored row
        // 0.
        const std::int64_t stockee = basEnHaut ? hauteur - 1 - y : y;
        const std::uint8_t* src = f.data() + debut + static_cast<std::size_t>(stockee) * ligne;
        std::uint8_t* dst = image.donnees() + static_cast<std::size_t>(y) * image.octetsParLigne();
        for (std::int32_t x = 0; x < largeur; ++x, src += 3, dst += 3) {  // stored B, G, R
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return image;
}

// A 511 × 506 picture gives 54 + 1536 × 506 = 777,270 bytes. An empty picture gives the 54 header
// bytes alone, which lireBmp refuses because the sides are 0.
std::vector<std::uint8_t> ecrireBmp(const Bitmap& image) {
    const auto largeur = static_cast<std::uint32_t>(image.largeur());
    const auto hauteur = static_cast<std::uint32_t>(image.hauteur());
    const std::size_t ligne = ligneStockee(largeur);
    const std::size_t taillePixels = ligne * hauteur;
    // The zero fill supplies the row padding and the header fields that are not written below.
    std::vector<std::uint8_t> o(kDebutPixels + taillePixels, 0);
    o[0] = 'B';
    o[1] = 'M';
    ecrire32(o, 2, static_cast<std::uint32_t>(o.size()));
    ecrire32(o, 10, kDebutPixels);
    ecrire32(o, 14, kEnteteInfo);
    ecrire32(o, 18, largeur);
    // A positive height announces bottom-up rows, so it must agree with the row order of the loop
    // below.
    ecrire32(o, 22, hauteur);
    ecrire16(o, 26, 1);
    ecrire16(o, 28, 24);
    ecrire32(o, 30, 0);
    ecrire32(o, 34, static_cast<std::uint32_t>(taillePixels));
    ecrire32(o, 38, kPixelsParMetre);
    ecrire32(o, 42, kPixelsParMetre);
    for (std::uint32_t y = 0; y < hauteur; ++y) {
        std::uint8_t* dst = o.data() + kDebutPixels + (hauteur - 1 - y) * ligne;
        for (std::uint32_t x = 0; x < largeur; ++x, dst += 3) {
            const Rgb c = image.pixel(static_cast<int>(x), static_cast<int>(y));
            dst[0] = c.b;
            dst[1] = c.g;
            dst[2] = c.r;
        }
    }
    return o;
}

}  // namespace zarkane
