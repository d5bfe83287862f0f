#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "TableWilayas.h"

#include <cstdint>

namespace zarkane {

// The map picture with its table: the picture itself records which wilaya is highlighted.
class Carte {
public:
    static constexpr Point kPointDepart{140, 200};  // inside "Béchar"

    Carte(Bitmap image, TableWilayas table);
    Carte(const Carte&) = delete;
    Carte& operator=(const Carte&) = delete;

    // Clears the red region at AncienPoint, paints the white region under p red, records p,
    // then sets Courant to the last row whose reference point is red.
    void ColorierWilaya(Point p);

    // The same map lettered otherwise (another language): the region red at AncienPoint, if any,
    // is red in the new picture too. Throws std::invalid_argument for a picture of another size.
    void changerImage(Bitmap image);

    Point AncienPoint = kPointDepart;
    std::int32_t Courant = 0;

    Bitmap& image() { return image_; }
    const Bitmap& image() const { return image_; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    TableWilayas& table() { return table_; }
    const TableWilayas& table() const { return table_; }

private:
    Bitmap image_;
    Canvas canvas_;
    TableWilayas table_;
};

}  // namespace zarkane
