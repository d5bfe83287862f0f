#pragma once

#include "fiches/CarteVectorielle.h"
#include "fiches/Fiche.h"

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
    TexteFiche texte;
    TraitFiche trait;
};

// A wilaya's number on the map, centred in its box; a leader (from the dot, inside the wilaya,
// to the edge of the number's disc) when it stands beside its wilaya.
struct NumeroFiche {
    std::int32_t numero = 0;
    double x = 0, y = 0;  // centre, mm
    bool renvoi = false;
    double pointX = 0, pointY = 0;  // the dot, mm
    bool trait = false;             // the leader, when the dot is outside the disc
    double finX = 0, finY = 0;
};

// The edition's outlines placed on the paper: a map pixel (x, y) lands at
// (x0 + x·echelle, y0 + y·echelle) mm.
struct CarteFiche {
    double x0 = 0, y0 = 0, echelle = 0;  // mm, mm per map pixel
    // The room it was given: it fills it across or down, centred across, at its top.
    double xPlace = 0, yPlace = 0, largeurPlace = 0, hauteurPlace = 0;
    double largeur = 0, hauteur = 0;  // the outlines' extent on paper, mm
    double trait = 0;                 // the outlines' width, mm
    double traitRenvoi = 0;           // a leader's width, mm
    double rayonPoint = 0;            // a leader's dot, mm
    Police police;                    // the numbers'
    double demiHauteurNumero = 0;     // a number's box is 4× as wide and 2× as high, mm
    std::vector<NumeroFiche> numeros;
};

// The whole page, as every shell paints it.
struct PageFiche {
    double largeur = kLargeurA4, hauteur = kHauteurA4;
    Sens sens = Sens::GaucheADroite;
    std::vector<ElementFiche> elements;
    CarteFiche carte;
};

// Lays out `fiche` over `carte`: title, "Nom / Classe", instruction, the map as large as the
// list below it leaves room for, the list or key in columns, the foot at the bottom. A text too
// wide for its box is shrunk by quarter points, as measured by `mesure`, down to kPointsMin.
PageFiche mettreEnPage(const ContenuFiche& fiche, const CarteVectorielle& carte, const MesureTexte& mesure);

}  // namespace zarkane
