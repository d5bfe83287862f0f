// The module's entry points for the teacher's sheets (fichier › Fiches à imprimer…): what a
// sheet says and where everything stands on its page come from the core (composerFiche,
// mettreEnPage), measured with the page's fonts; the page paints it (fiches.js).
#include "Json.h"
#include "Programme.h"

#include "atlas/Editions.h"
#include "fiches/CarteVectorielle.h"
#include "fiches/Fiche.h"
#include "fiches/MiseEnPage.h"
#include "textes/Catalogue.h"

#include <emscripten.h>

#include <array>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace zarkane;

namespace {

// The body is JavaScript.
// clang-format off
// The width on paper, mm, of a text in the sheet's fonts (fiches.js).
EM_JS(double, mesurerTexteFiche, (const char* texte, double points, int gras, int italique),
      { return Module.fiches.mesurer(UTF8ToString(texte), points, !!gras, !!italique); });
// clang-format on

class MesurePage : public MesureTexte {
public:
    double largeur(std::string_view texte, const Police& p) const override {
        const std::string t(texte);
        return mesurerTexteFiche(t.c_str(), p.points, p.gras ? 1 : 0, p.italique ? 1 : 0);
    }
};

// The editions' outlines as the page fetched them, by place in the "Carte" menu.
std::map<int, CarteVectorielle> contours;

const char* nomRole(RoleTexte r) {
    static constexpr std::array noms{"titre", "nom-classe", "consigne", "numero", "nom",
                                     "tete",  "francais",   "arabe",    "pied"};
    return noms.at(static_cast<std::size_t>(r));
}

const char* nomAlignement(Alignement a) {
    switch (a) {
    case Alignement::Gauche: return "gauche";
    case Alignement::Droite: return "droite";
    case Alignement::Centre: break;
    }
    return "centre";
}

void ecrire(Json& j, const CarteFiche& c) {
    j.objet()
        .champ("x0", c.x0)
        .champ("y0", c.y0)
        .champ("echelle", c.echelle)
        .champ("trait", c.trait)
        .champ("traitRenvoi", c.traitRenvoi)
        .champ("rayonPoint", c.rayonPoint)
        .champ("points", c.police.points)
        .cle("encarts")
        .tableau();
    for (const EncartFiche& e : c.encarts)
        j.objet()
            .champ("sur", e.sur)
            .champ("x0", e.x0)
            .champ("y0", e.y0)
            .champ("echelle", e.echelle)
            .champ("cadreX", e.cadreX)
            .champ("cadreY", e.cadreY)
            .champ("cadreLargeur", e.cadreLargeur)
            .champ("cadreHauteur", e.cadreHauteur)
            .champ("x", e.x)
            .champ("y", e.y)
            .champ("largeur", e.largeur)
            .champ("hauteur", e.hauteur)
            .champ("traitCadre", e.traitCadre)
            .fin();
    j.fin().cle("numeros").tableau();
    for (const NumeroFiche& n : c.numeros) {
        j.objet()
            .champ("numero", n.numero)
            .champ("x", n.x)
            .champ("y", n.y)
            .champ("encart", n.encart)
            .champ("renvoi", n.renvoi);
        if (n.renvoi) j.champ("pointX", n.pointX).champ("pointY", n.pointY).champ("trait", n.trait);
        if (n.trait) j.champ("finX", n.finX).champ("finY", n.finY);
        j.fin();
    }
    j.fin().fin();
}

void ecrire(Json& j, const ElementFiche& e) {
    j.objet().champ("page", e.page);
    switch (e.genre) {
    case ElementFiche::Genre::Carte: j.champ("genre", "carte"); break;
    case ElementFiche::Genre::Trait:
        j.champ("genre", "trait")
            .champ("x", e.trait.x)
            .champ("y", e.trait.y)
            .champ("longueur", e.trait.longueur)
            .champ("epaisseur", e.trait.epaisseur)
            .champ("gris", e.trait.gris);
        break;
    case ElementFiche::Genre::Texte: {
        const TexteFiche& t = e.texte;
        j.champ("genre", "texte")
            .champ("role", nomRole(t.role))
            .champ("texte", t.texte)
            .champ("x", t.x)
            .champ("y", t.y)
            .champ("largeur", t.largeur)
            .champ("hauteur", t.hauteur)
            .champ("points", t.police.points)
            .champ("gras", t.police.gras)
            .champ("italique", t.police.italique)
            .champ("alignement", nomAlignement(t.alignement))
            .champ("colonne", t.colonne);
        break;
    }
    }
    j.fin();
}

}  // namespace

extern "C" {

// The choices of the sheets' view: the series' range and the sheets' languages (the school's
// two), each named in its own words: {serieMin, serieMax, langues: [[code, name], …]}.
EMSCRIPTEN_KEEPALIVE const char* zk_fiches_choix() {
    static std::string r;
    Json j;
    j.objet().champ("serieMin", kPremiereSerie).champ("serieMax", kDerniereSerie).cle("langues").tableau();
    for (const Langue& l : langues())
        if (l.code == "fr" || l.code == "ar") j.tableau().valeur(l.code).valeur(l.nom).fin();
    j.fin().fin();
    r = j.texte();
    return r.c_str();
}

// Gives the module the outlines of edition `numero` (its place in the "Carte" menu): the SVG
// fiches/contours-<wilayas>.svg. 0, or 1 after an error (shown).
EMSCRIPTEN_KEEPALIVE int zk_contours_fiche(int numero, const char* svg) {
    return garde([&] {
        kEditions.at(static_cast<std::size_t>(numero));
        contours.insert_or_assign(numero, lireCarteVectorielle(svg));
    });
}

// The page of the sheet of `genre` (0 blank map, 1 names to place, 2 key) for edition `numero`,
// `noms` names (0: all), series `serie`, in language `code`, laid out with the page's fonts
// (Module.fiches.mesurer), as JSON; an empty string after an error (shown). Millimetres from
// the paper's top-left corner: {largeur, hauteur, marge, rtl, pages, corrige, numerosListes,
// elements: [{page, genre: "texte"|"trait"|"carte", …}], carte: {x0, y0, echelle, …, encarts: [{sur, x0, y0,
// echelle, cadreX, …, x, y, largeur, hauteur, traitCadre}], numeros: […]}}.
EMSCRIPTEN_KEEPALIVE const char* zk_fiche(int genre, int numero, int noms, int serie, const char* code) {
    static std::string r;
    r.clear();
    garde([&] {
        if (genre < 0 || genre > 2) throw std::invalid_argument("Genre de fiche inconnu.");
        DemandeFiche d;
        d.edition = kEditions.at(static_cast<std::size_t>(numero));
        d.genre = static_cast<GenreFiche>(genre);
        d.noms = noms;
        d.serie = serie;
        d.langue = code;
        const ContenuFiche c = composerFiche(d);
        const auto carte = contours.find(numero);
        if (carte == contours.end())
            throw std::runtime_error(remplir(texte(T::FichesErreurCarte), {std::to_string(numero)}));
        const PageFiche p = mettreEnPage(c, carte->second, MesurePage());
        Json j;
        j.objet()
            .champ("largeur", p.largeur)
            .champ("hauteur", p.hauteur)
            .champ("marge", kMargeFiche)
            .champ("rtl", p.sens == Sens::DroiteAGauche)
            .champ("pages", p.pages)
            .champ("corrige", c.corrige)
            .champ("liste", c.lignesReponse ? "reponses"
                            : c.corrige     ? "corrige"
                                            : "placer")
            .cle("numerosListes")
            .tableau();
        for (const LigneFiche& l : c.liste) j.valeur(l.numero);
        j.fin().cle("elements").tableau();
        for (const ElementFiche& e : p.elements) ecrire(j, e);
        j.fin().cle("carte");
        ecrire(j, p.carte);
        j.fin();
        r = j.texte();
    });
    return r.c_str();
}

}  // extern "C"
