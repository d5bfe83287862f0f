/*
 * Checks ecrireBmp and lireBmp against the layout of an uncompressed 24-bit BMP file, and the size
 * limits of Bitmap. Pictures are drawn as text, one character a pixel, so the expected images can
 * be read in the source. For the refusals, a valid file is written, then damaged by a small edit,
 * and the error message is searched for a word that tells the reason.
 */
#include "atlas/Bitmap.h"
#include "support/DessinTexte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zarkane {
namespace {

using test::dessin;
using test::texte;

// Reads four bytes from offset i, lowest first, as BMP stores its numbers. The top byte is cast
// before the shift because a value of 128 or more moved up 24 bits does not fit an int.
std::uint32_t lu32(const std::vector<std::uint8_t>& o, std::size_t i) {
    return o[i] | o[i + 1] << 8 | o[i + 2] << 16 | static_cast<std::uint32_t>(o[i + 3]) << 24;
}

void poser32(std::vector<std::uint8_t>& o, std::size_t i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) o[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

TEST(Bmp, LEnTeteEstCeluiDeLaCarte) {
    const auto o = ecrireBmp(Bitmap(511, 506));
    // A row of 511 pixels takes 1533 bytes, padded to 1536, and 1536 * 506 + 54 bytes of headers =
    // 777,270.
    ASSERT_EQ(o.size(), 777'270u);
    EXPECT_EQ(o[0], 'B');
    EXPECT_EQ(o[1], 'M');
    EXPECT_EQ(lu32(o, 2), 777'270u);
    EXPECT_EQ(lu32(o, 10), 54u);
    EXPECT_EQ(lu32(o, 14), 40u);
    EXPECT_EQ(lu32(o, 18), 511u);
    EXPECT_EQ(lu32(o, 22), 506u);
    EXPECT_EQ(o[26] | o[27] << 8, 1);
    EXPECT_EQ(o[28] | o[29] << 8, 24);
    EXPECT_EQ(lu32(o, 30), 0u);
    EXPECT_EQ(lu32(o, 34), 1536u * 506);
    EXPECT_EQ(lu32(o, 38), 3780u);
    EXPECT_EQ(lu32(o, 42), 3780u);
}

TEST(Bmp, LesLignesSontStockeesDeBasEnHautEnBleuVertRougeEtCompletees) {
    // 2 × 2: the top row is stored last, each row padded from 6 to 8 bytes.
    const auto o = ecrireBmp(dessin({"R~", "sy"}));
    ASSERT_EQ(o.size(), 54u + 16);
    const std::vector<std::uint8_t> pixels(o.begin() + 54, o.end());
    // The bottom row comes first: silver 192, 192, 192, yellow 0, 255, 255 and two bytes of
    // padding. In the top row red is 0, 0, 255 and the sea 255, 255, 128.
    const std::vector<std::uint8_t> attendu{192, 192, 192, 0, 255, 255, 0, 0, 0, 0, 255, 255, 255, 128, 0, 0};
    EXPECT_EQ(pixels, attendu);
}

TEST(Bmp, RelireCeQuiEstEcritRendLaMemeImage) {
    for (const Bitmap& b :
         {dessin({"#"}), dessin({"#.R", "~sy"}), dessin({"#..", ".R.", "..~", "sy#"}), Bitmap(511, 506, clSea)}) {
        const Bitmap relue = lireBmp(ecrireBmp(b));
        EXPECT_EQ(relue, b) << texte(b);
    }
}

TEST(Bmp, LesLignesDeHautEnBasSontAcceptees) {
    auto o = ecrireBmp(dessin({"R.", "~#"}));
    // A negative height means rows stored from the top down. The pixel bytes stay as written,
    // bottom row first, so the picture comes back upside down.
    poser32(o, 22, static_cast<std::uint32_t>(-2));
    EXPECT_EQ(texte(lireBmp(o)), texte({"~#", "R."}));
}

struct CasAbime {
    const char* nom;
    std::function<void(std::vector<std::uint8_t>&)> abimer;
    const char* motDuMessage;
};

void PrintTo(const CasAbime& c, std::ostream* os) { *os << c.nom; }

class BmpAbime : public testing::TestWithParam<CasAbime> {};

TEST_P(BmpAbime, EstRefuseAvecLaRaison) {
    auto o = ecrireBmp(dessin({"#.R", "~sy", "..."}));
    GetParam().abimer(o);
    try {
        lireBmp(o);
        FAIL() << "accepté";
    } catch (const ErreurBitmap& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().motDuMessage), std::string::npos) << e.what();
    }
}

// The undamaged file has 90 bytes: 54 of headers and three rows of 9 padded to 12. Pixels starting
// at 60 leave 30 of the 36 bytes needed, whereas 91 is past the end and 20 is inside the headers.
// 0xFFFFFFF0 plus 36 would wrap to 20 in 32 bits, and 0x80000000 is a negative height with no
// positive counterpart.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, BmpAbime,
    testing::Values(CasAbime{"vide", [](auto& o) { o.clear(); }, "tronqué"},
                    CasAbime{"enTeteCoupe", [](auto& o) { o.resize(53); }, "tronqué"},
                    CasAbime{"pixelsCoupes", [](auto& o) { o.pop_back(); }, "tronquées"},
                    CasAbime{"signature", [](auto& o) { o[0] = 'P'; }, "BM"},
                    CasAbime{"enTeteInfoCourt", [](auto& o) { poser32(o, 14, 12); }, "40 attendus"},
                    CasAbime{"huitBits", [](auto& o) { o[28] = 8; }, "24 attendus"},
                    CasAbime{"trenteDeuxBits", [](auto& o) { o[28] = 32; }, "24 attendus"},
                    CasAbime{"compresse", [](auto& o) { poser32(o, 30, 1); }, "compressée"},
                    CasAbime{"deuxPlans", [](auto& o) { o[26] = 2; }, "plans"},
                    CasAbime{"largeurNulle", [](auto& o) { poser32(o, 18, 0); }, "dimensions"},
                    CasAbime{"largeurNegative", [](auto& o) { poser32(o, 18, static_cast<std::uint32_t>(-3)); },
                             "dimensions"},
                    CasAbime{"tropLarge", [](auto& o) { poser32(o, 18, 16385); }, "dimensions"},
                    CasAbime{"tropHaute", [](auto& o) { poser32(o, 22, 16385); }, "dimensions"},
                    CasAbime{"hauteurMinimale", [](auto& o) { poser32(o, 22, 0x80000000u); }, "dimensions"},
                    CasAbime{"grandeMaisPermise",
                             [](auto& o) {
                                 // 16384 is the largest side allowed, so the refusal has to come
                                 // from the missing pixels and not from the dimensions.
                                 poser32(o, 18, 16384);
                                 poser32(o, 22, 16384);
                             },
                             "tronquées"},
                    CasAbime{"debutAuDela", [](auto& o) { poser32(o, 10, static_cast<std::uint32_t>(o.size()) + 1); },
                             "hors du fichier"},
                    CasAbime{"debutImmense", [](auto& o) { poser32(o, 10, 0xFFFFFFF0u); }, "hors du fichier"},
                    CasAbime{"debutDansLesEnTetes", [](auto& o) { poser32(o, 10, 20); }, "hors du fichier"},
                    CasAbime{"debutTropLoin", [](auto& o) { poser32(o, 10, 60); }, "tronquées"}));

TEST(Bitmap, DesDimensionsHorsLimitesSontRefusees) {
    EXPECT_THROW(Bitmap(0, 1), ErreurBitmap);
    EXPECT_THROW(Bitmap(1, -1), ErreurBitmap);
    EXPECT_THROW(Bitmap(16385, 1), ErreurBitmap);
    EXPECT_NO_THROW(Bitmap(16384, 1));
}

}  // namespace
}  // namespace zarkane
