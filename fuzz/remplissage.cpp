// Canvas::floodFillBorder against the plain per-pixel fill of the tests, on small pictures of
// a few colours. Input bytes: width, height, start x, start y, brush, border, then one colour
// index per pixel. The start may fall on the border or outside the picture.
#include "atlas/Bitmap.h"
#include "atlas/Canvas.h"
#include "support/RemplissageSimple.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using zarkane::Rgb;

constexpr Rgb kPalette[] = {zarkane::clWhite, zarkane::clBlack, zarkane::clRed, zarkane::clSilver};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace zarkane;
    if (taille < 6) return 0;
    const int largeur = donnees[0] % 24 + 1;
    const int hauteur = donnees[1] % 24 + 1;
    // Two pixels of margin either way, so that starts outside are tried too.
    const Point depart{donnees[2] % (largeur + 4) - 2, donnees[3] % (hauteur + 4) - 2};
    const Rgb pinceau = kPalette[donnees[4] % 4];
    const Rgb bordure = kPalette[donnees[5] % 4];
    Bitmap image(largeur, hauteur);
    std::size_t i = 6;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x, ++i) image.setPixel(x, y, i < taille ? kPalette[donnees[i] % 4] : clWhite);

    Bitmap attendue = image;
    const std::size_t peintsAttendus = essai::remplissageSimple(attendue, depart, pinceau, bordure);
    Canvas canvas(image);
    canvas.setBrush(pinceau);
    int changements = 0;
    canvas.onChange = [&] { ++changements; };
    const std::size_t peints = canvas.floodFillBorder(depart, bordure);
    if (peints != peintsAttendus || !(image == attendue) || changements != (peints > 0 ? 1 : 0)) {
        std::fprintf(stderr, "%d x %d, départ (%d, %d): %zu peints, %zu attendus\n", largeur, hauteur, depart.x,
                     depart.y, peints, peintsAttendus);
        std::abort();
    }
    return 0;
}
