// Any bytes either load as a picture or raise ErreurBitmap; a picture that loads writes back
// to a file that loads as the same picture.
#include "atlas/Bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace zarkane;
    Bitmap image;
    try {
        image = lireBmp(std::span(donnees, taille));
    } catch (const ErreurBitmap&) {
        return 0;
    }
    if (image.largeur() < 1 || image.hauteur() < 1 || image.largeur() > Bitmap::kTailleMax ||
        image.hauteur() > Bitmap::kTailleMax)
        std::abort();
    if (!(lireBmp(ecrireBmp(image)) == image)) std::abort();
    return 0;
}
