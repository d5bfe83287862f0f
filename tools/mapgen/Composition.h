#pragma once

#include "Trame.h"

#include "atlas/Bitmap.h"
#include "atlas/Couleur.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarkane::mapgen {

// Why a pixel is black.
// Comble: a speck of white cut off by the outlines, joined to them.
enum class Noir : unsigned char { Non = 0, Contour, Comble, Cadre, Marqueur, Lettre };

// The picture being built: what each pixel stands for, and which pixels are black.
struct Plan {
    Grille<int> etiquette;  // see namespace etiquette
    Grille<int> vraie;      // the wilaya whose true polygon holds the pixel's centre, else -1
    Grille<Noir> noir;
    std::vector<Point> references;  // row r's reference point
    Grille<std::uint8_t> renfort;   // this wilaya pixel keeps its white: the line goes next door
    std::vector<bool> protegee;     // the same for the whole wilaya
    std::vector<int> ajoutes;       // pixels taken from neighbours to reach the minimum size
    std::vector<int> tailleVraie;   // pixels of the true polygon
    // When set, which side of a line between two wilayas carries it is decided by these labels
    // and their sizes instead: an edition that merges wilayas of a finer one (58 from 69) then
    // draws the lines the finer one draws between them, and the two maps agree.
    Grille<int> etiquetteRang;
    int intersticesCombles = 0;  // pixels between data sets, closed into the land around
    int eclatsRattaches = 0;     // pixels of small foreign pieces joined to their neighbour

    int largeur() const { return etiquette.largeur; }
    int hauteur() const { return etiquette.hauteur; }
    bool blanc(int x, int y) const { return noir(x, y) == Noir::Non && etiquette::estWilaya(etiquette(x, y)); }
};

inline constexpr int kMinBlancs = 30;

// The two steps of composer(): etiqueter() labels the pixels and closes the slivers; achever()
// takes the reference points, draws and settles.
Plan etiqueter(const std::vector<SurfacePx>& wilayas, const std::vector<std::vector<SurfacePx>>& pays, int largeur,
               int hauteur);
void achever(Plan& plan, const std::vector<Point>& references);

// Labels every pixel from the projected surfaces (foreign countries in order, each one a list of
// surfaces, later ones over earlier ones, then the wilayas over them), classifies what is left as sea or as a sliver
// between data sets (closed into the land around it), draws the outlines and the frame, and
// settles the wilayas: each one 4-connected white area holding its reference point, at least
// kMinBlancs white pixels, the tiny ones enlarged into their Algerian neighbours only.
Plan composer(const std::vector<SurfacePx>& wilayas, const std::vector<std::vector<SurfacePx>>& pays,
              const std::vector<Point>& references, int largeur, int hauteur);

// For two regions whose common border the outlines hide (both sides drawn black, as where a
// border of a few hundred metres reaches the coast): reinforces a pixel of each, 4-adjacent (the
// first such pair, top to bottom, left to right), and with `rayon` 1 their 4-neighbours of the
// same region too, so that the line between them falls on one side only and the two face each
// other across it. Where they meet in a point only, the pixel of another region that touches both
// goes to `a` first. achever() must run again. Returns false when neither is found.
bool joindre(Plan& plan, int a, int b, int rayon);

// A 3 × 3 black square centred on each point where the 5 × 5 square around it is white in one
// region, away from the reference point; returns how many were placed.
int placerMarqueurs(Plan& plan, const std::vector<Point>& chefsLieux);

// Every chef-lieu marked: the 3 × 3 square placerMarqueurs() draws where it fits with the
// chef-lieu's pixel under it, else one black pixel, the nearest to the chef-lieu (within 3
// pixels) whose 3 × 3 neighbourhood is white in its region, off the reference point. Throws
// when neither fits.
void placerChaqueMarqueur(Plan& plan, const std::vector<Point>& chefsLieux);

// Black specks inside one wilaya: outline pixels, 8-connected, that touch white pixels of that
// wilaya only (a sliver of a neighbour's polygon too small to draw, with its outline). They
// become white pixels of it. Returns how many pixels changed.
int effacerEclats(Plan& plan);

// A text mask: true where the lettering is black.
using Masque = Grille<std::uint8_t>;

// Places `m` in the area labelled `zone` (a foreign country or the sea) at the position nearest
// to `ancre` (the centre of the text) where the text's box with a `marge`-pixel margin holds only
// non-black pixels of that zone. Throws if it fits nowhere. Returns the box's top-left corner.
Point placerTexte(Plan& plan, const Masque& m, int zone, Vec2 ancre, int marge, const std::string& nom);

// For an area too small to hold its name: the text goes in the neighbouring area `zone`, nearest
// to `ancre`, and a one-pixel vertical line runs from the text up or down to `cible`, inside the
// small area. The line keeps one pixel away from Algeria and from other black pixels. Returns the
// box's top-left corner.
Point placerTexteAvecRenvoi(Plan& plan, const Masque& m, int zone, Vec2 ancre, int marge, Point cible,
                            const std::string& nom);

Bitmap peindre(const Plan& plan);

}  // namespace zarkane::mapgen
