/*
 * Moves a red highlight over the map by flood-filling the picture itself between black borders.
 * The colour under a point is read before each fill, so a point outside the picture or on another
 * colour changes nothing.
 */
#include "Carte.h"

#include <stdexcept>
#include <utility>

namespace zarkane {

Carte::Carte(Bitmap image, TableWilayas table) : image_(std::move(image)), canvas_(image_), table_(std::move(table)) {}

void Carte::ColorierWilaya(Point p) {
    canvas_.setBrush(clWhite);
    // Clearing comes first, so pressing the red region again finds it white and paints it red once
    // more.
    if (canvas_.pixel(AncienPoint) == clRed) canvas_.floodFillBorder(AncienPoint, clBlack);

    canvas_.setBrush(clRed);
    if (canvas_.pixel(p) == clWhite) canvas_.floodFillBorder(p, clBlack);

    AncienPoint = p;

    // The last red reference point wins; with none, Courant keeps its value.
    for (std::int32_t r = 0; r < table_.nombre(); ++r)
        if (canvas_.pixel(table_.pointReference(r)) == clRed) Courant = r;
}

void Carte::changerImage(Bitmap image) {
    if (image.largeur() != image_.largeur() || image.hauteur() != image_.hauteur())
        throw std::invalid_argument("La carte remplaçante n'a pas la taille de la carte affichée.");
    // Read before the assignment below, which overwrites the only record of the highlight.
    const bool rouge = canvas_.pixel(AncienPoint) == clRed;
    image_ = std::move(image);
    canvas_.setBrush(clRed);
    if (rouge && canvas_.pixel(AncienPoint) == clWhite) canvas_.floodFillBorder(AncienPoint, clBlack);
}

}  // namespace zarkane
