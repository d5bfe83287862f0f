#pragma once

#include "Bitmap.h"
#include "Remplissage.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace zarkane {

// Drawing surface over a bitmap it does not own: pixel read, brush, border flood fill.
class Canvas {
public:
    explicit Canvas(Bitmap& image) : image_(image) {}

    // No colour outside the picture.
    std::optional<Rgb> pixel(Point p) const;

    void setBrush(Rgb couleur) { pinceau_ = couleur; }
    Rgb brush() const { return pinceau_; }

    // Paints with the brush every pixel 4-connected to `depart` without crossing `bordure`.
    // Nothing happens when `depart` is outside or on the border colour. Returns the pixel count.
    std::size_t floodFillBorder(Point depart, Rgb bordure);

    // Called after every fill that painted something.
    std::function<void()> onChange;

    Bitmap& image() { return image_; }
    const Bitmap& image() const { return image_; }

private:
    Bitmap& image_;
    Rgb pinceau_ = clWhite;
    TamponRemplissage tampon_;
};

}  // namespace zarkane
