/*
 * Reads and fills act directly on the referenced bitmap; reads are bounds-checked, and fills that
 * paint nothing stay silent.
 */
#include "Canvas.h"

namespace zarkane {

std::optional<Rgb> Canvas::pixel(Point p) const {
    if (!image_.contient(p)) return std::nullopt;
    return image_.pixel(p.x, p.y);
}

std::size_t Canvas::floodFillBorder(Point depart, Rgb bordure) {
    const std::size_t peints = remplirBordure(image_, depart, pinceau_, bordure, tampon_);
    if (peints > 0 && onChange) onChange();
    return peints;
}

}  // namespace zarkane
