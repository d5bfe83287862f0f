#pragma once

#include "Composition.h"
#include "Lettrage.h"

#include "atlas/Bitmap.h"
#include "atlas/Regions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarkane::mapgen {

// One name written on the 1× picture, as placed there.
struct Inscription {
    std::string texte;
    std::string police;  // font file name
    int taille = 0;      // pixel size at 1×
    int zone = 0;        // label of the area it stands in
    Point coin;          // top-left corner of its box at 1×, margin included
    int largeur = 0;     // box size at 1×, margin included
    int hauteur = 0;
    bool renvoi = false;  // with a leader line down or up to `cible`
    Point cible;
};

struct Affichage {
    int echelle = 1;
    Plan plan;                      // display pixels; references scaled; sizes and protections from 1×
    int fragmentsRelabellises = 0;  // display pixels moved to another side to keep regions whole
    int eclatsNoircis = 0;          // white bits cut off by the lines, joined to them
    int noirsFixes = 0;             // display pixels of 1× junctions no area may take: black
};

// The picture at `echelle` × the 1× one, drawn from the same geometry (`wilayas` and `pays`
// projected with the 1× fit multiplied by `echelle`): every display pixel inside a white 1× pixel
// keeps that pixel's area; the blocks of the 1× black pixels are shared between the areas they
// touch along the true boundaries, which are then drawn one display pixel wide. Markers are the
// 1× ones scaled, lettering is rendered again at `echelle` × its size. A non-empty `contour`
// (Algeria's outline at the same scale) clips `wilayas`, a division drawn from other data.
Affichage composerAffichage(const Plan& base, int echelle, const std::vector<SurfacePx>& wilayas,
                            const std::vector<std::vector<SurfacePx>>& pays,
                            const std::vector<Inscription>& inscriptions, const Lettrage& lettrage,
                            const std::vector<SurfacePx>& contour = {});

// Checks the rule that ties the display picture to the 1× state, on the pictures alone: the white
// areas of the display picture are exactly one 4-connected area per wilaya, holding its scaled
// reference point; each lies inside the blocks of its 1× region and of the 1× black pixels that
// touch that region, and holds every block of its 1× region. Also colours and frame. Throws
// std::runtime_error naming the first broken rule.
void controlerAffichage(const Bitmap& carte, const std::vector<Point>& references, const Bitmap& affichage,
                        int echelle);

// Same colours as peindre(), as a palette picture.
Bitmap peindreAffichage(const Affichage& a);

// Indexed PNG bytes of a picture in the map's four colours.
std::vector<std::uint8_t> encoderPngIndexe(const Bitmap& image);

}  // namespace zarkane::mapgen
