#pragma once

#include "fiches/CarteVectorielle.h"
#include "fiches/Fiche.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {

// A4 portrait, millimetres.
inline constexpr double kLargeurA4 = 210, kHauteurA4 = 297;
// Every side: room for a school printer's unprintable edge, and for a hole punch.
inline constexpr double kMargeFiche = 15;
// A text shrunk to fit its box goes no smaller, points.
inline constexpr double kPointsMin = 5;
inline constexpr double kMmParPoint = 25.4 / 72;

struct Police {
    double points = 0;
    bool gras = false;
    bool italique = false;
};

// Text measured by a shell with its own fonts: the width on paper, millimetres, of `texte`
// (UTF-8) written at `police`.
class MesureTexte {
public:
    virtual ~MesureTexte() = default;
    virtual double largeur(std::string_view texte, const Police& police) const = 0;
};

// Where a text stands in its box; absolute: left is the paper's left, also on an Arabic sheet.
enum class Alignement { Gauche, Droite, Centre };

// What a text is on the sheet, for a shell's names and a test's look-ups.
enum class RoleTexte {
    Titre,
    NomClasse,
    Consigne,
    Numero,    // a list's, key's or answer line's number
    Nom,       // a name to place
    Tete,      // a key's heading
    Francais,  // a key's name in Latin letters
    Arabe,     // a key's name in Arabic letters
    Pied,
};

// Boxes in millimetres from the paper's top-left corner, y down. A text is vertically centred
// in its box, at its final size (shrunk already when it had to).
struct TexteFiche {
    RoleTexte role = RoleTexte::Titre;
    std::string texte;
    double x = 0, y = 0, largeur = 0, hauteur = 0;
    Police police;
    Alignement alignement = Alignement::Gauche;
    std::int32_t colonne = 0;  // the list's or key's column, from the line's start
};

// A rule across from x to x + longueur: thin and grey between a key's rows, black under an
// answer to write.
struct TraitFiche {
    double x = 0, y = 0, longueur = 0;
    double epaisseur = 0;  // mm
    bool gris = true;
};

// Painted in order: a rule after the rows it separates; Carte stands for the page's map.
struct ElementFiche {
    enum class Genre { Texte, Trait, Carte } genre = Genre::Texte;
    std::int32_t page = 0;  // the sheet's page, from 0
    TexteFiche texte;
    TraitFiche trait;
};

// A wilaya's number on the map or in the inset, centred in its box; a leader (from the dot,
// inside the wilaya, to the edge of the number's box) when it stands beside its wilaya.
struct NumeroFiche {
    std::int32_t numero = 0;
    double x = 0, y = 0;              // centre, mm
    double largeur = 0, hauteur = 0;  // the box the digits stand in, mm
    std::int32_t encart = -1;         // the inset it stands in, -1 on the main map
    bool renvoi = false;
    double pointX = 0, pointY = 0;  // the dot, mm
    bool trait = false;             // the leader, when the dot is outside the box
    double finX = 0, finY = 0;
};

// The crowded north enlarged (and, when some wilaya is too small even there, a part of it enlarged
// again): the outlines within `cadre` (map pixels) drawn again, a map pixel (x, y) landing at
// (x0 + x·echelle, y0 + y·echelle) mm, clipped to its box on paper; the same part is framed on
// the map `sur` (-1 the main map, else an inset before it).
struct EncartFiche {
    std::int32_t sur = -1;
    double x0 = 0, y0 = 0, echelle = 0;
    double cadreX = 0, cadreY = 0, cadreLargeur = 0, cadreHauteur = 0;  // map pixels
    double x = 0, y = 0, largeur = 0, hauteur = 0;                      // its box on paper, mm
    double traitCadre = 0;                                              // both frames' width, mm
};

// The edition's outlines placed on the paper: a map pixel (x, y) lands at
// (x0 + x·echelle, y0 + y·echelle) mm.
struct CarteFiche {
    double x0 = 0, y0 = 0, echelle = 0;  // mm, mm per map pixel
    // The room it was given: the main map and its inset stand within it.
    double xPlace = 0, yPlace = 0, largeurPlace = 0, hauteurPlace = 0;
    double largeur = 0, hauteur = 0;  // the main map's outlines' extent on paper, mm
    double trait = 0;                 // the outlines' width, mm
    double traitRenvoi = 0;           // a leader's width, mm
    double rayonPoint = 0;            // a leader's dot, mm
    Police police;                    // the numbers'
    double demiHauteurNumero = 0;     // the box a shell centres a number in is 4× as wide and 2× as high, mm
    std::vector<EncartFiche> encarts;
    std::vector<NumeroFiche> numeros;
    // Where the map and its insets end on paper, mm.
    double bas() const {
        double b = y0 + hauteur;
        for (const EncartFiche& e : encarts) b = std::max(b, e.y + e.hauteur);
        return b;
    }
};

// The whole page, as every shell paints it.
struct PageFiche {
    double largeur = kLargeurA4, hauteur = kHauteurA4;
    Sens sens = Sens::GaucheADroite;
    std::int32_t pages = 1;  // a key whose table is not under its map has it on a second page
    std::vector<ElementFiche> elements;
    CarteFiche carte;
};

// Lays out `fiche` over `carte`: title, "Nom / Classe", instruction, the map as large as the
// list below it leaves room for, the list or key in columns, the foot at the bottom. A key's map
// stands where its pupil's sheet has it, its table below it or, when there is no room, on a
// second page under the title again. A text too wide for its box is shrunk by quarter points, as
// measured by `mesure`, down to kPointsMin.
PageFiche mettreEnPage(const ContenuFiche& fiche, const CarteVectorielle& carte, const MesureTexte& mesure);

}  // namespace zarkane
